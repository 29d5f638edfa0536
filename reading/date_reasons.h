#pragma once
// Why the entry rules reject one birthdate text, in plain words, for messages that name the
// text: "no such date: 1993 is not a leap year".

#include <string>
#include <string_view>

#include "reading/date_fault.h"
#include "reading/year_range.h"

// How a birthdate is written, told after a reason about the form of one.
inline constexpr std::string_view kMonthDayYearForm = "write month/day/year, as in 05/21/94";

// A fault in words; empty for Rule::None. A reason about the form of a text ends with "; " and
// `form`. A year outside the range that is below 100 is written with four digits, as
// year-month-day writes the years 0000 to 0099.
std::string FaultReason(const DateFault& fault, YearRange years = kDefaultYears,
                        std::string_view form = kMonthDayYearForm);
