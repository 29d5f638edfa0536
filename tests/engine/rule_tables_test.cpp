// Every cell of the rule tables against a transcription of its own, which also lists the
// partners without a rule: the engine does not store those, so they check the other two lists.

#include <gtest/gtest.h>

#include <set>
#include <sstream>
#include <string>
#include <string_view>

#include "reading/pair_rule_tables.h"
#include "reading/pair_rules.h"

namespace {

std::set<int> Numbers(std::string_view list) {
    std::set<int> numbers;
    std::istringstream in{std::string(list)};
    std::string item;
    while (std::getline(in, item, ','))
        numbers.insert(std::stoi(item));
    return numbers;
}

struct PrintedPairRow {
    std::string_view compatible;
    std::string_view incompatible;
    std::string_view noRule;
};

// clang-format off
constexpr PrintedPairRow kPrintedSigns[12] = {
    {"5, 7, 9",           "2, 4, 6, 8, 10",     "1, 3, 11, 12"},
    {"4, 6, 8, 10, 12",   "1, 3, 5, 7, 9, 11",  "2"},
    {"5, 7, 9, 11",       "2, 4, 6, 10, 12",    "1, 3, 8"},
    {"2, 6, 8, 12",       "1, 3, 5, 7, 11",     "4, 9, 10"},
    {"1, 3, 7, 9, 11",    "2, 4, 6, 8, 12",     "5, 10"},
    {"2, 4, 10",          "1, 3, 5, 9, 11",     "6, 7, 8, 12"},
    {"1, 3, 5, 9, 11",    "2, 4, 10",           "6, 7, 8, 12"},
    {"2, 4, 10, 12",      "1, 5, 9",            "3, 6, 7, 8, 11"},
    {"1, 3, 5, 7, 11",    "2, 6, 8",            "4, 9, 10, 12"},
    {"2, 6, 8, 12",       "1, 3, 7, 11",        "4, 5, 9, 10"},
    {"3, 5, 7, 9",        "2, 4, 6, 10",        "1, 8, 11, 12"},
    {"2, 4, 8, 10",       "3, 5",               "1, 6, 7, 9, 11, 12"},
};

constexpr PrintedPairRow kPrintedAnimals[12] = {
    {"5, 9, 10",  "4, 7",          "1, 2, 3, 6, 8, 11, 12"},
    {"6, 9, 10",  "3, 5, 8, 11",   "1, 2, 4, 7, 12"},
    {"7, 8, 11",  "2, 3, 9, 12",   "1, 4, 5, 6, 10"},
    {"8, 12",     "1, 7, 10",      "2, 3, 4, 5, 6, 9, 11"},
    {"1, 6, 9",   "2, 5, 11, 12",  "3, 4, 7, 8, 10"},
    {"2, 5, 10",  "9, 11, 12",     "1, 3, 4, 6, 7, 8"},
    {"3, 11",     "1, 4, 10",      "2, 5, 6, 7, 8, 9, 12"},
    {"3, 4, 12",  "2, 8, 9, 11",   "1, 5, 6, 7, 10"},
    {"1, 2, 5",   "3, 6, 8, 12",   "4, 7, 9, 10, 11"},
    {"1, 2, 6",   "4, 7, 10",      "3, 5, 8, 9, 11, 12"},
    {"3, 7, 12",  "2, 5, 6, 8",    "1, 4, 9, 10, 11"},
    {"4, 8, 11",  "3, 5, 6, 9",    "1, 2, 7, 10, 12"},
};
// clang-format on

void ExpectPairTable(const PrintedPairRow (&printed)[12], char (*verdict)(int, int)) {
    for (int a = 1; a <= 12; ++a) {
        const PrintedPairRow& row = printed[a - 1];
        const std::set<int> c = Numbers(row.compatible);
        const std::set<int> i = Numbers(row.incompatible);
        const std::set<int> none = Numbers(row.noRule);
        for (int b = 1; b <= 12; ++b) {
            ASSERT_EQ(c.count(b) + i.count(b) + none.count(b), 1u) << a << "/" << b;
            const char expected = c.count(b)   ? kCompatible
                                  : i.count(b) ? kIncompatible
                                               : kNoVerdict;
            EXPECT_EQ(verdict(a, b), expected) << a << " with " << b;
        }
    }
}

TEST(RuleTables, SignPairs) {
    ExpectPairTable(kPrintedSigns, SignPairVerdict);
}

TEST(RuleTables, AnimalPairs) {
    ExpectPairTable(kPrintedAnimals, AnimalPairVerdict);
}

struct PrintedDayRow {
    std::string_view goodMonths, goodDays, badMonths, badDays;
};

// clang-format off
constexpr PrintedDayRow kPrintedDays[9] = {
    {"2, 4, 8",                 "2, 4, 5, 7",        "1, 5, 10",    "6, 8"},
    {"3, 5, 7, 8, 10",          "1, 4, 6, 7",        "1, 4, 11",    "8, 9"},
    {"3, 4, 5, 11, 12",         "3, 6, 8, 9",        "2, 6, 8, 9",  "4, 5"},
    {"2, 6, 8",                 "1, 2, 5, 7",        "1, 5, 10",    "3, 6, 8"},
    {"2, 5, 6, 9, 10",          "1, 4, 6, 7, 9",     "1, 3, 12",    "3, 8"},
    {"3, 5, 7, 10, 12",         "2, 3, 5, 6, 7, 9",  "1, 2, 8",     "1, 4"},
    {"2, 5, 7, 8",              "1, 2, 4, 5, 6",     "1, 4, 11",    "8, 9"},
    {"1, 3, 5, 10",             "3, 8",              "2, 6, 8, 9",  "1, 2, 4, 5, 7, 9"},
    {"3, 4, 5, 7, 10, 11, 12",  "1, 3, 5, 6, 9",     "1, 7",        "2, 7, 8"},
};
// clang-format on

PersonSigns Person(int month, int dayNumber) {
    PersonSigns p;
    p.Date.Month = static_cast<std::int16_t>(month);
    p.Date.Day = static_cast<std::int16_t>(dayNumber);
    p.Date.Year = 1950;
    p.DayNumber = static_cast<std::int16_t>(dayNumber);
    return p;
}

TEST(RuleTables, DayRules) {
    for (int r = 1; r <= 9; ++r) {
        const PrintedDayRow& row = kPrintedDays[r - 1];
        for (int month = 1; month <= 12; ++month) {
            for (int dn = 1; dn <= 9; ++dn) {
                const int good =
                    Numbers(row.goodMonths).count(month) || Numbers(row.goodDays).count(dn);
                const int bad =
                    Numbers(row.badMonths).count(month) || Numbers(row.badDays).count(dn);
                EXPECT_EQ(DayAffinity(Person(6, r), Person(month, dn)), good - bad)
                    << "r=" << r << " to month " << month << ", day number " << dn;
            }
        }
    }
}

// The grade grid, row by row.
constexpr std::string_view kPrintedGrades[9] = {
    "b a b d c b c c a", "a a b b d b b b a", "b b d c c b b c a",
    "d b c b c b a b b", "c d c c d b d a b", "b b b b b a d a a",
    "c b b a d d a b a", "c b c b a a b c b", "a a a b b a a b a",
};

TEST(RuleTables, Grades) {
    for (int r = 1; r <= 9; ++r) {
        for (int c = 1; c <= 9; ++c) {
            EXPECT_EQ(PairGradeOf(r, c), kPrintedGrades[r - 1][2 * (c - 1)]) << r << "," << c;
        }
    }
}

// Stored as 81 letters, row after row: row r, column c at (r - 1) * 9 + (c - 1).
TEST(RuleTables, GradesAsStored) {
    ASSERT_EQ(GradeTable.size(), 81u);
    for (int r = 1; r <= 9; ++r) {
        for (int c = 1; c <= 9; ++c) {
            EXPECT_EQ(GradeTable[(r - 1) * 9 + (c - 1)], kPrintedGrades[r - 1][2 * (c - 1)])
                << r << "," << c;
        }
    }
}

struct PrintedTallyRow {
    int running;
    char grade;
    int withC, withI, withNone;
};

// clang-format off
constexpr PrintedTallyRow kPrintedTally[] = {
    {+3, 'a',  0, -1,  0}, {+3, 'b',  0, -1,  0}, {+3, 'c', -1, -1, -1}, {+3, 'd', -1, -2, -1},
    {+2, 'a',  0,  0,  0}, {+2, 'b',  0,  0,  0}, {+2, 'c',  0, -1,  0}, {+2, 'd', -2, -2, -2},
    {+1, 'a', +1, -1, +1}, {+1, 'b', +1, -1, +1}, {+1, 'c',  0, -1,  0}, {+1, 'd', -1, -3, -2},
    { 0, 'a', +2, +1, +2}, { 0, 'b', +1,  0, +1}, { 0, 'c', +1,  0,  0}, { 0, 'd', +2,  0, +2},
    {-1, 'a', +2, +1, +2}, {-1, 'b', +2, +1, +2}, {-1, 'c', +1,  0,  0}, {-1, 'd', +1,  0,  0},
    {-2, 'a', +2, +2, +2}, {-2, 'b', +2, +2, +2}, {-2, 'c', +2, +1, +1}, {-2, 'd',  0,  0,  0},
    {-3, 'a', +2, +2, +2}, {-3, 'b', +1, +1, +1}, {-3, 'c', +2, +1, +1}, {-3, 'd', +1,  0,  0},
};
// clang-format on

TEST(RuleTables, Tally) {
    for (const PrintedTallyRow& row : kPrintedTally) {
        EXPECT_EQ(TallyChange(row.running, row.grade, kCompatible), row.withC)
            << row.running << row.grade;
        EXPECT_EQ(TallyChange(row.running, row.grade, kIncompatible), row.withI)
            << row.running << row.grade;
        EXPECT_EQ(TallyChange(row.running, row.grade, kNoVerdict), row.withNone)
            << row.running << row.grade;
    }
}

}  // namespace
