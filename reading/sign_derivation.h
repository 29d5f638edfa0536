#pragma once
// The derivations of one person's signs, inline so that a whole reading compiles into one piece.

#include <array>
#include <cstdint>

#include "reading/person_signs.h"

namespace sign_derivation {

inline constexpr std::int16_t Jan = 1;
inline constexpr std::int16_t Feb = 2;

// clang-format off
// {Animal, Day, Month} of the lunar new year that falls in each year.
inline constexpr std::array<LunarNewYear, 100> kLunarNewYears = {{
    /* 1900 */ {11, 31, Jan}, {12, 19, Feb}, { 1,  8, Feb}, { 2, 29, Jan}, { 3, 16, Feb},
    /*  +5  */ { 4,  4, Feb}, { 5, 25, Jan}, { 6, 13, Feb}, { 7,  2, Feb}, { 8, 22, Jan},
    /* 1910 */ { 9, 10, Feb}, {10, 30, Jan}, {11, 18, Feb}, {12,  6, Feb}, { 1, 26, Jan},
    /*  +5  */ { 2, 14, Feb}, { 3,  3, Feb}, { 4, 23, Jan}, { 5, 11, Feb}, { 6,  1, Feb},
    /* 1920 */ { 7, 20, Feb}, { 8,  8, Feb}, { 9, 28, Jan}, {10, 16, Feb}, {11,  5, Feb},
    /*  +5  */ {12, 25, Jan}, { 1, 13, Feb}, { 2,  2, Feb}, { 3, 23, Jan}, { 4, 10, Feb},
    /* 1930 */ { 5, 30, Jan}, { 6, 17, Feb}, { 7,  6, Feb}, { 8, 26, Jan}, { 9, 14, Feb},
    /*  +5  */ {10,  4, Feb}, {11, 24, Jan}, {12, 11, Feb}, { 1, 31, Jan}, { 2, 19, Feb},
    /* 1940 */ { 3,  8, Feb}, { 4, 27, Jan}, { 5, 15, Feb}, { 6,  5, Feb}, { 7, 25, Jan},
    /*  +5  */ { 8, 13, Feb}, { 9,  2, Feb}, {10, 22, Jan}, {11, 10, Feb}, {12, 29, Jan},
    /* 1950 */ { 1, 17, Feb}, { 2,  6, Feb}, { 3, 27, Jan}, { 4, 14, Feb}, { 5,  3, Feb},
    /*  +5  */ { 6, 24, Jan}, { 7, 12, Feb}, { 8, 31, Jan}, { 9, 18, Feb}, {10,  8, Feb},
    /* 1960 */ {11, 28, Jan}, {12, 15, Feb}, { 1,  5, Feb}, { 2, 25, Jan}, { 3, 13, Feb},
    /*  +5  */ { 4,  2, Feb}, { 5, 21, Jan}, { 6,  9, Feb}, { 7, 30, Jan}, { 8, 17, Feb},
    /* 1970 */ { 9,  6, Feb}, {10, 27, Jan}, {11, 15, Feb}, {12,  3, Feb}, { 1, 23, Jan},
    /*  +5  */ { 2, 11, Feb}, { 3, 31, Jan}, { 4, 18, Feb}, { 5,  7, Feb}, { 6, 28, Jan},
    /* 1980 */ { 7, 16, Feb}, { 8,  5, Feb}, { 9, 25, Jan}, {10, 13, Feb}, {11,  2, Feb},
    /*  +5  */ {12, 20, Feb}, { 1,  9, Feb}, { 2, 29, Jan}, { 3, 17, Feb}, { 4,  6, Feb},
    /* 1990 */ { 5, 27, Jan}, { 6, 15, Feb}, { 7,  4, Feb}, { 8, 23, Jan}, { 9, 10, Feb},
    /*  +5  */ {10, 31, Jan}, {11, 19, Feb}, {12,  7, Feb}, { 1, 28, Jan}, { 2, 16, Feb},
}};
// clang-format on

// Each month's threshold day: below it the sign that ends in the month, from it on the sign
// that begins in it.
struct SignThreshold {
    std::int16_t threshold;
    std::int16_t before;
    std::int16_t from;
};

inline constexpr std::array<SignThreshold, 12> kSignByMonth = {{
    {20, 10, 11},  // January
    {20, 11, 12},  // February
    {21, 12, 1},   // March
    {20, 1, 2},    // April
    {21, 2, 3},    // May
    {21, 3, 4},    // June
    {23, 4, 5},    // July
    {23, 5, 6},    // August
    {23, 6, 7},    // September
    {23, 7, 8},    // October
    {22, 8, 9},    // November
    {22, 9, 10},   // December
}};

inline std::int16_t WesternSignOf(const BirthDate& date) {
    const SignThreshold& t = kSignByMonth[date.Month - 1];
    return date.Day < t.threshold ? t.before : t.from;
}

// A month and day as one number that orders like the dates.
constexpr int DayOfYearKey(int month, int day) {
    return month * 32 + day;
}

// Each year's new year as one key, with the animal before it and the animal from it on.
struct LunarBoundary {
    std::int16_t newYear;
    std::int16_t before;
    std::int16_t from;
};

constexpr std::array<LunarBoundary, 100> MakeBoundaries() {
    std::array<LunarBoundary, 100> b{};
    for (std::size_t k = 0; k < b.size(); ++k) {
        const LunarNewYear& r = kLunarNewYears[k];
        b[k] = {static_cast<std::int16_t>(DayOfYearKey(r.Month, r.Day)),
                static_cast<std::int16_t>(r.Animal == 1 ? 12 : r.Animal - 1), r.Animal};
    }
    return b;
}

inline constexpr auto kBoundaries = MakeBoundaries();

// Before the new year of its calendar year a birthday belongs to the lunar year before.
inline std::int16_t LunarAnimalOf(const BirthDate& date) {
    const LunarBoundary& b = kBoundaries[date.Year - kFirstTableYear];
    return DayOfYearKey(date.Month, date.Day) < b.newYear ? b.before : b.from;
}

// The birth number's sum of digits is at most 39 for a valid date; two reductions bring any
// sum up to 99 to one digit.
constexpr int Reduce(int s) {
    return s >= 10 ? s / 10 + s % 10 : s;
}

inline constexpr int kMaxDigitSum = 9 + 9 + 9 + 9 + 9 + 9 + 1;

constexpr std::array<std::int16_t, kMaxDigitSum + 1> MakeReductions() {
    std::array<std::int16_t, kMaxDigitSum + 1> r{};
    for (int s = 0; s <= kMaxDigitSum; ++s)
        r[s] = static_cast<std::int16_t>(Reduce(Reduce(s)));
    return r;
}

constexpr std::array<std::int8_t, 100> MakeDigitSums() {
    std::array<std::int8_t, 100> sums{};
    for (int n = 0; n < 100; ++n)
        sums[n] = static_cast<std::int8_t>(n / 10 + n % 10);
    return sums;
}

inline constexpr auto kReduced = MakeReductions();
inline constexpr auto kDigitSum = MakeDigitSums();

inline std::int16_t BirthNumberOf(const BirthDate& date) {
    const int y = date.Year - 1900;
    // The trailing 1 stands for the century digits 1 and 9.
    return kReduced[kDigitSum[y] + kDigitSum[date.Month] + kDigitSum[date.Day] + 1];
}

inline std::int16_t DayNumberOf(const BirthDate& date) {
    return static_cast<std::int16_t>((date.Day - 1) % 9 + 1);
}

inline PersonSigns Derive(const BirthDate& date) {
    return PersonSigns{
        .Date = date,
        .WesternSign = WesternSignOf(date),
        .LunarAnimal = LunarAnimalOf(date),
        .DayNumber = DayNumberOf(date),
        .BirthNumber = BirthNumberOf(date),
    };
}

}  // namespace sign_derivation
