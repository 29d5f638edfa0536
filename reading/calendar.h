#pragma once
// The calendar a birthdate is judged by: month lengths, leap years, the months' names, and the
// years the lunar new-year table can derive.

#include <algorithm>
#include <array>
#include <string_view>

#include "reading/lunar_new_year_table.h"
#include "reading/year_range.h"

inline constexpr std::array<std::string_view, 12> kMonthNames = {
    "January", "February", "March",     "April",   "May",      "June",
    "July",    "August",   "September", "October", "November", "December",
};

// The days of the months, February with its leap day; whether a year has one is IsLeapYear's.
inline constexpr std::array<long, 12> kDaysInMonth = {31, 29, 31, 30, 31, 30,
                                                      31, 31, 30, 31, 30, 31};

// The days of month 1-12.
constexpr long DaysInMonth(long month) {
    return kDaysInMonth[static_cast<std::size_t>(month - 1)];
}

// Every fourth year: the years a birthdate can fall in have no century rule to apply.
constexpr bool IsLeapYear(long year) {
    return year % 4 == 0;
}

// The years of `years` that the lunar new-year table holds: no date outside it is accepted, so
// that every accepted date can be derived.
constexpr YearRange ReadableYears(YearRange years) {
    return {std::max(years.first, kFirstTableYear), std::min(years.last, kLastTableYear)};
}
