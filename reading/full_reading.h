#pragma once
// A whole reading from two typed texts, as the command-line reader and the fuzzers use it.

#include <string_view>

#include "reading/date_rules.h"
#include "reading/pair_rules.h"

struct FullReading {
    EntryCheck check = EntryCheck::Accepted;
    PersonSigns person1;
    PersonSigns person2;
    PairReading result;
    PairTrace trace;
};

// Validates both texts, their years within `years`; when they are accepted, derives the signs
// from the dates the validation read (the same numbers the parse reads) and applies the rules.
FullReading ReadBirthdates(std::string_view own, std::string_view partner,
                           YearRange years = kDefaultYears,
                           DateForms forms = DateForms::MonthDayYear);
