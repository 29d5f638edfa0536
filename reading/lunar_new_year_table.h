#pragma once
// The lunar new-year dates of 1900 to 2099, each with the animal of the lunar year it begins.

#include <array>
#include <cstdint>

struct LunarNewYear {
    std::int16_t Animal;  // the animal of the lunar year that begins on this date
    std::int16_t Day;
    std::int16_t Month;
};

inline constexpr int kFirstTableYear = 1900;
inline constexpr int kLastTableYear = 2099;

namespace lunar_months {
inline constexpr std::int16_t Jan = 1;
inline constexpr std::int16_t Feb = 2;
}  // namespace lunar_months

// clang-format off
// Record k belongs to the year 1900 + k: {Animal, Day, Month}.
inline constexpr std::array<LunarNewYear, 200> LunarNewYearTable = [] {
    using namespace lunar_months;
    return std::array<LunarNewYear, 200>{{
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
        /* 2000 */ { 3,  5, Feb}, { 4, 24, Jan}, { 5, 12, Feb}, { 6,  1, Feb}, { 7, 22, Jan},
        /*  +5  */ { 8,  9, Feb}, { 9, 29, Jan}, {10, 18, Feb}, {11,  7, Feb}, {12, 26, Jan},
        /* 2010 */ { 1, 14, Feb}, { 2,  3, Feb}, { 3, 23, Jan}, { 4, 10, Feb}, { 5, 31, Jan},
        /*  +5  */ { 6, 19, Feb}, { 7,  8, Feb}, { 8, 28, Jan}, { 9, 16, Feb}, {10,  5, Feb},
        /* 2020 */ {11, 25, Jan}, {12, 12, Feb}, { 1,  1, Feb}, { 2, 22, Jan}, { 3, 10, Feb},
        /*  +5  */ { 4, 29, Jan}, { 5, 17, Feb}, { 6,  6, Feb}, { 7, 26, Jan}, { 8, 13, Feb},
        /* 2030 */ { 9,  3, Feb}, {10, 23, Jan}, {11, 11, Feb}, {12, 31, Jan}, { 1, 19, Feb},
        /*  +5  */ { 2,  8, Feb}, { 3, 28, Jan}, { 4, 15, Feb}, { 5,  4, Feb}, { 6, 24, Jan},
        /* 2040 */ { 7, 12, Feb}, { 8,  1, Feb}, { 9, 22, Jan}, {10, 10, Feb}, {11, 30, Jan},
        /*  +5  */ {12, 17, Feb}, { 1,  6, Feb}, { 2, 26, Jan}, { 3, 14, Feb}, { 4,  2, Feb},
        /* 2050 */ { 5, 23, Jan}, { 6, 11, Feb}, { 7,  1, Feb}, { 8, 19, Feb}, { 9,  8, Feb},
        /*  +5  */ {10, 28, Jan}, {11, 15, Feb}, {12,  4, Feb}, { 1, 24, Jan}, { 2, 12, Feb},
        /* 2060 */ { 3,  2, Feb}, { 4, 21, Jan}, { 5,  9, Feb}, { 6, 29, Jan}, { 7, 17, Feb},
        /*  +5  */ { 8,  5, Feb}, { 9, 26, Jan}, {10, 14, Feb}, {11,  3, Feb}, {12, 23, Jan},
        /* 2070 */ { 1, 11, Feb}, { 2, 31, Jan}, { 3, 19, Feb}, { 4,  7, Feb}, { 5, 27, Jan},
        /*  +5  */ { 6, 15, Feb}, { 7,  5, Feb}, { 8, 24, Jan}, { 9, 12, Feb}, {10,  2, Feb},
        /* 2080 */ {11, 22, Jan}, {12,  9, Feb}, { 1, 29, Jan}, { 2, 17, Feb}, { 3,  6, Feb},
        /*  +5  */ { 4, 26, Jan}, { 5, 14, Feb}, { 6,  3, Feb}, { 7, 24, Jan}, { 8, 10, Feb},
        /* 2090 */ { 9, 30, Jan}, {10, 18, Feb}, {11,  7, Feb}, {12, 27, Jan}, { 1, 15, Feb},
        /*  +5  */ { 2,  5, Feb}, { 3, 25, Jan}, { 4, 12, Feb}, { 5,  1, Feb}, { 6, 21, Jan},
    }};
}();
// clang-format on

static_assert(LunarNewYearTable.size() == kLastTableYear - kFirstTableYear + 1);
