#pragma once
// The lunar new-year dates of 1900 to 1999, each with the animal of the lunar year it begins.

#include <array>
#include <cstdint>

struct LunarNewYear {
    std::int16_t Animal;  // the animal of the lunar year that begins on this date
    std::int16_t Day;
    std::int16_t Month;
};

inline constexpr int kFirstTableYear = 1900;
inline constexpr int kLastTableYear = 1999;

namespace lunar_months {
inline constexpr std::int16_t Jan = 1;
inline constexpr std::int16_t Feb = 2;
}  // namespace lunar_months

// clang-format off
// Record k belongs to the year 1900 + k: {Animal, Day, Month}.
inline constexpr std::array<LunarNewYear, 100> LunarNewYearTable = [] {
    using namespace lunar_months;
    return std::array<LunarNewYear, 100>{{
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
}();
// clang-format on
