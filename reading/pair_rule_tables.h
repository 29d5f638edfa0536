#pragma once
// The five pair rules' tables, laid out as they are read: a row per sign, animal, day number,
// grade row or running score. The lookups the rules use are derived from these at compile time.

#include <array>
#include <cstdint>
#include <string_view>

// One row of a sign or animal pair table: the partners that give 'c' and those that give 'i';
// every other partner has no rule.
struct PairRuleRow {
    std::array<std::int8_t, 6> compatible;  // zero-padded
    std::array<std::int8_t, 6> incompatible;
};

struct DayRuleRow {
    std::array<std::int8_t, 7> favourableMonths;  // zero-padded
    std::array<std::int8_t, 6> favourableDays;
    std::array<std::int8_t, 4> unfavourableMonths;
    std::array<std::int8_t, 6> unfavourableDays;
};

// The change to the score for a running score and grade, by the sign verdict.
struct TallyRow {
    std::int8_t running;
    char grade;
    std::int8_t withCompatible;
    std::int8_t withIncompatible;
    std::int8_t withNoVerdict;
};

// clang-format off
// Row = person 1's sign: {partners giving 'c'}, {partners giving 'i'}; every other sign has no rule.
inline constexpr std::array<PairRuleRow, 12> SignPairRules = {{
    /*  1 */ {{5, 7, 9}, {2, 4, 6, 8, 10}},
    /*  2 */ {{4, 6, 8, 10, 12}, {1, 3, 5, 7, 9, 11}},
    /*  3 */ {{5, 7, 9, 11}, {2, 4, 6, 10, 12}},
    /*  4 */ {{2, 6, 8, 12}, {1, 3, 5, 7, 11}},
    /*  5 */ {{1, 3, 7, 9, 11}, {2, 4, 6, 8, 12}},
    /*  6 */ {{2, 4, 10}, {1, 3, 5, 9, 11}},
    /*  7 */ {{1, 3, 5, 9, 11}, {2, 4, 10}},
    /*  8 */ {{2, 4, 10, 12}, {1, 5, 9}},
    /*  9 */ {{1, 3, 5, 7, 11}, {2, 6, 8}},
    /* 10 */ {{2, 6, 8, 12}, {1, 3, 7, 11}},
    /* 11 */ {{3, 5, 7, 9}, {2, 4, 6, 10}},
    /* 12 */ {{2, 4, 8, 10}, {3, 5}},
}};

// Row = person 1's animal, read the same way.
inline constexpr std::array<PairRuleRow, 12> AnimalPairRules = {{
    /*  1 */ {{5, 9, 10}, {4, 7}},
    /*  2 */ {{6, 9, 10}, {3, 5, 8, 11}},
    /*  3 */ {{7, 8, 11}, {2, 3, 9, 12}},
    /*  4 */ {{8, 12}, {1, 7, 10}},
    /*  5 */ {{1, 6, 9}, {2, 5, 11, 12}},
    /*  6 */ {{2, 5, 10}, {9, 11, 12}},
    /*  7 */ {{3, 11}, {1, 4, 10}},
    /*  8 */ {{3, 4, 12}, {2, 8, 9, 11}},
    /*  9 */ {{1, 2, 5}, {3, 6, 8, 12}},
    /* 10 */ {{1, 2, 6}, {4, 7, 10}},
    /* 11 */ {{3, 7, 12}, {2, 5, 6, 8}},
    /* 12 */ {{4, 8, 11}, {3, 5, 6, 9}},
}};

// Row = DayNumber r: favourable months, favourable day numbers,
// unfavourable months, unfavourable day numbers.
inline constexpr std::array<DayRuleRow, 9> DayRuleTable = {{
    /* 1 */ {{2, 4, 8}, {2, 4, 5, 7}, {1, 5, 10}, {6, 8}},
    /* 2 */ {{3, 5, 7, 8, 10}, {1, 4, 6, 7}, {1, 4, 11}, {8, 9}},
    /* 3 */ {{3, 4, 5, 11, 12}, {3, 6, 8, 9}, {2, 6, 8, 9}, {4, 5}},
    /* 4 */ {{2, 6, 8}, {1, 2, 5, 7}, {1, 5, 10}, {3, 6, 8}},
    /* 5 */ {{2, 5, 6, 9, 10}, {1, 4, 6, 7, 9}, {1, 3, 12}, {3, 8}},
    /* 6 */ {{3, 5, 7, 10, 12}, {2, 3, 5, 6, 7, 9}, {1, 2, 8}, {1, 4}},
    /* 7 */ {{2, 5, 7, 8}, {1, 2, 4, 5, 6}, {1, 4, 11}, {8, 9}},
    /* 8 */ {{1, 3, 5, 10}, {3, 8}, {2, 6, 8, 9}, {1, 2, 4, 5, 7, 9}},
    /* 9 */ {{3, 4, 5, 7, 10, 11, 12}, {1, 3, 5, 6, 9}, {1, 7}, {2, 7, 8}},
}};

// Row = person 1's birth number, column = person 2's: 81 letters, row after row.
inline constexpr std::string_view GradeTable =
    "babdcbcca"  // 1
    "aabbdbbba"  // 2
    "bbdccbbca"  // 3
    "dbcbcbabb"  // 4
    "cdccdbdab"  // 5
    "bbbbbadaa"  // 6
    "cbbaddaba"  // 7
    "cbcbaabcb"  // 8
    "aaabbaaba";  // 9

// Running score, grade: the change with SignVerdict 'c', with 'i', and with none.
inline constexpr std::array<TallyRow, 28> ScoreTally = {{
    {+3, 'a',  0, -1,  0},
    {+3, 'b',  0, -1,  0},
    {+3, 'c', -1, -1, -1},
    {+3, 'd', -1, -2, -1},
    {+2, 'a',  0,  0,  0},
    {+2, 'b',  0,  0,  0},
    {+2, 'c',  0, -1,  0},
    {+2, 'd', -2, -2, -2},
    {+1, 'a', +1, -1, +1},
    {+1, 'b', +1, -1, +1},
    {+1, 'c',  0, -1,  0},
    {+1, 'd', -1, -3, -2},
    { 0, 'a', +2, +1, +2},
    { 0, 'b', +1,  0, +1},
    { 0, 'c', +1,  0,  0},
    { 0, 'd', +2,  0, +2},
    {-1, 'a', +2, +1, +2},
    {-1, 'b', +2, +1, +2},
    {-1, 'c', +1,  0,  0},
    {-1, 'd', +1,  0,  0},
    {-2, 'a', +2, +2, +2},
    {-2, 'b', +2, +2, +2},
    {-2, 'c', +2, +1, +1},
    {-2, 'd',  0,  0,  0},
    {-3, 'a', +2, +2, +2},
    {-3, 'b', +1, +1, +1},
    {-3, 'c', +2, +1, +1},
    {-3, 'd', +1,  0,  0},
}};
// clang-format on
