#pragma once
// Why the entry rules reject one birthdate text, in plain words, for messages that name the
// text: "no such date: 1993 is not a leap year".

#include <string>
#include <string_view>

#include "reading/year_range.h"

// How a birthdate is written, told after a reason about the form of one.
inline constexpr std::string_view kMonthDayYearForm = "write month/day/year, as in 05/21/94";

// Empty when CheckBirthdate accepts `text` in `years`; otherwise the first rule it breaks, in
// the order the rules are applied (its form, then its year, then the calendar). A reason about
// its form ends with "; " and `form`.
std::string RejectionReason(std::string_view text, YearRange years = kDefaultYears,
                            std::string_view form = kMonthDayYearForm);

// The reason of a year (four digits, as typed) that no range in use holds.
std::string YearOutsideReason(std::string_view year, YearRange years = kDefaultYears);
