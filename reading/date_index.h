#pragma once
// Every date the derivations may be asked about as one small number, so that a table by date is
// an array: the years of the lunar new-year table, months 1 to 12, days 1 to 31, the calendar
// aside.

#include <cstddef>

#include "reading/birth_date.h"
#include "reading/lunar_new_year_table.h"

inline constexpr std::size_t kIndexedYears = kLastTableYear - kFirstTableYear + 1;
inline constexpr std::size_t kIndexedMonths = 12;
inline constexpr std::size_t kIndexedDays = 31;
inline constexpr std::size_t kDateIndexCount = kIndexedYears * kIndexedMonths * kIndexedDays;

// From 0 to kDateIndexCount - 1, in the order of the dates. Expects a date within those ranges,
// as ParseBirthdate gives.
constexpr std::size_t DateIndex(const BirthDate& date) {
    return (static_cast<std::size_t>(date.Year - kFirstTableYear) * kIndexedMonths +
            static_cast<std::size_t>(date.Month - 1)) *
               kIndexedDays +
           static_cast<std::size_t>(date.Day - 1);
}
