#pragma once
// The rules an entry dialog applies to the two typed birthdates when OK is pressed.

#include <string>
#include <string_view>

#include "reading/birth_date.h"
#include "reading/year_range.h"

enum class EntryCheck {
    Accepted,
    BothFieldsRequired,  // either text empty
    OwnIncorrect,        // own date: forbidden character, missing '/', calendar, too long
    PartnerIncorrect,    // partner's date: likewise
    YearOutOfRange,      // either date: a year of 100 or more outside the range in use
};

// The texts are what the fields hold, without a terminating NUL. A text longer than 39
// characters cannot come from a field and is judged incorrect. When both are accepted, their
// dates go to `ownDate` and `partnerDate` if given: the numbers ParseBirthdate reads from them.
// `years` is the range a year must fall in; only the years of the lunar new-year table can.
EntryCheck CheckBirthdates(std::string_view own, std::string_view partner,
                           BirthDate* ownDate = nullptr, BirthDate* partnerDate = nullptr,
                           YearRange years = kDefaultYears);

// The message the "Input Error" box shows, the year message with the numbers of `years`;
// empty for Accepted.
std::string EntryMessage(EntryCheck check, YearRange years = kDefaultYears);

// One text by the date rules alone: Accepted, YearOutOfRange, or `incorrect`; an accepted
// text's date goes to `date` if given.
EntryCheck CheckBirthdate(std::string_view text, EntryCheck incorrect, BirthDate* date = nullptr,
                          YearRange years = kDefaultYears);

// The same rules for a text whose form passed, given as the numbers of its three parts as
// typed (a year of 1 to 99 stands for 19YY).
EntryCheck CheckDateNumbers(long month, long day, long year, EntryCheck incorrect,
                            BirthDate* date = nullptr, YearRange years = kDefaultYears);
