// Properties every rule table must have, whatever its individual entries.

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <utility>

#include "reading/lunar_new_year_table.h"
#include "reading/pair_rule_tables.h"
#include "reading/pair_rules.h"

namespace {

template <std::size_t N>
std::set<int> Entries(const std::array<std::int8_t, N>& list) {
    std::set<int> entries;
    for (std::int8_t v : list) {
        if (v != 0) entries.insert(v);
    }
    return entries;
}

template <std::size_t N>
bool NoDuplicates(const std::array<std::int8_t, N>& list) {
    const auto n = std::count_if(list.begin(), list.end(), [](std::int8_t v) { return v != 0; });
    return Entries(list).size() == static_cast<std::size_t>(n);
}

using PairVerdict = char (*)(int, int);

struct PairTable {
    const char* name;
    const std::array<PairRuleRow, 12>* rows;
    PairVerdict verdict;
};

void PrintTo(const PairTable& table, std::ostream* out) {
    *out << table.name;
}

class PairTables : public testing::TestWithParam<PairTable> {};

TEST_P(PairTables, RowsAreWellFormed) {
    for (const PairRuleRow& row : *GetParam().rows) {
        EXPECT_TRUE(NoDuplicates(row.compatible));
        EXPECT_TRUE(NoDuplicates(row.incompatible));
        for (int v : Entries(row.compatible)) {
            EXPECT_TRUE(v >= 1 && v <= 12) << v;
            EXPECT_FALSE(Entries(row.incompatible).count(v)) << v << " is both 'c' and 'i'";
        }
        for (int v : Entries(row.incompatible))
            EXPECT_TRUE(v >= 1 && v <= 12) << v;
    }
}

TEST_P(PairTables, IsSymmetric) {
    for (int a = 1; a <= 12; ++a) {
        for (int b = 1; b <= 12; ++b) {
            EXPECT_EQ(GetParam().verdict(a, b), GetParam().verdict(b, a)) << a << " with " << b;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Both, PairTables,
                         testing::Values(PairTable{"Sign", &SignPairRules, SignPairVerdict},
                                         PairTable{"Animal", &AnimalPairRules, AnimalPairVerdict}),
                         [](const testing::TestParamInfo<PairTable>& info) {
                             return std::string(info.param.name);
                         });

TEST(SignPairRules, NoSignHasARuleWithItself) {
    for (int s = 1; s <= 12; ++s)
        EXPECT_EQ(SignPairVerdict(s, s), kNoVerdict) << s;
}

TEST(AnimalPairRules, OnlyDragonHorseRoosterAndPigClashWithThemselves) {
    for (int a = 1; a <= 12; ++a) {
        const bool clashes = a == 3 || a == 5 || a == 8 || a == 10;
        EXPECT_EQ(AnimalPairVerdict(a, a), clashes ? kIncompatible : kNoVerdict) << a;
    }
}

TEST(GradeTable, EightyOneLettersFromAToD) {
    ASSERT_EQ(GradeTable.size(), 81u);
    for (char c : GradeTable)
        EXPECT_TRUE(c >= 'a' && c <= 'd') << c;
}

TEST(GradeTable, IsSymmetric) {
    for (int r = 1; r <= 9; ++r) {
        for (int c = 1; c <= 9; ++c)
            EXPECT_EQ(PairGradeOf(r, c), PairGradeOf(c, r)) << r << "," << c;
    }
}

TEST(LunarNewYearTable, AnimalOfEachYearFollowsFrom1902) {
    for (std::size_t k = 0; k < LunarNewYearTable.size(); ++k) {
        const int year = kFirstTableYear + static_cast<int>(k);
        EXPECT_EQ(LunarNewYearTable[k].Animal, ((year - 1902) % 12 + 12) % 12 + 1) << year;
    }
}

TEST(LunarNewYearTable, NewYearFallsBetweenJanuary21AndFebruary20) {
    for (std::size_t k = 0; k < LunarNewYearTable.size(); ++k) {
        const LunarNewYear& r = LunarNewYearTable[k];
        const bool inJanuary = r.Month == 1 && r.Day >= 21 && r.Day <= 31;
        const bool inFebruary = r.Month == 2 && r.Day >= 1 && r.Day <= 20;
        EXPECT_TRUE(inJanuary || inFebruary) << 1900 + k << ": " << r.Month << "/" << r.Day;
    }
}

TEST(DayRuleTable, ListsHoldMonthsAndDayNumbers) {
    for (const DayRuleRow& row : DayRuleTable) {
        for (int m : Entries(row.favourableMonths))
            EXPECT_TRUE(m >= 1 && m <= 12) << m;
        for (int m : Entries(row.unfavourableMonths))
            EXPECT_TRUE(m >= 1 && m <= 12) << m;
        for (int d : Entries(row.favourableDays))
            EXPECT_TRUE(d >= 1 && d <= 9) << d;
        for (int d : Entries(row.unfavourableDays))
            EXPECT_TRUE(d >= 1 && d <= 9) << d;
        EXPECT_TRUE(NoDuplicates(row.favourableMonths) && NoDuplicates(row.unfavourableMonths));
        EXPECT_TRUE(NoDuplicates(row.favourableDays) && NoDuplicates(row.unfavourableDays));
    }
}

PersonSigns WithMonthAndDayNumber(int month, int dayNumber) {
    PersonSigns p;
    p.Date =
        BirthDate{static_cast<std::int16_t>(month), static_cast<std::int16_t>(dayNumber), 1950};
    p.DayNumber = static_cast<std::int16_t>(dayNumber);
    return p;
}

TEST(DayAffinity, UsesOnlyTheOtherPersonsMonthAndDayNumber) {
    // From day number 9 to July 4th: July is both favourable and unfavourable, 4 is neither.
    EXPECT_EQ(DayAffinity(WithMonthAndDayNumber(5, 9), WithMonthAndDayNumber(7, 4)), 0);
    // Month 12 and day number 4 hold no rule for r = 1.
    EXPECT_EQ(DayAffinity(WithMonthAndDayNumber(8, 1), WithMonthAndDayNumber(12, 3)), 0);
    EXPECT_EQ(DayAffinity(WithMonthAndDayNumber(8, 1), WithMonthAndDayNumber(2, 3)), 1);
    EXPECT_EQ(DayAffinity(WithMonthAndDayNumber(8, 1), WithMonthAndDayNumber(12, 6)), -1);
    EXPECT_EQ(DayAffinity(WithMonthAndDayNumber(8, 1), WithMonthAndDayNumber(1, 2)), 0);
}

TEST(ScoreTally, EveryRunningScoreAndGradeOnce) {
    std::set<std::pair<int, char>> seen;
    for (const TallyRow& row : ScoreTally) {
        EXPECT_TRUE(row.running >= kMinScore && row.running <= kMaxScore);
        EXPECT_TRUE(row.grade >= 'a' && row.grade <= 'd');
        EXPECT_TRUE(seen.insert({row.running, row.grade}).second)
            << int{row.running} << row.grade << " twice";
    }
    EXPECT_EQ(seen.size(), 28u);
}

TEST(ScoreTally, KeepsEveryScoreOnTheScale) {
    for (const TallyRow& row : ScoreTally) {
        for (int change : {row.withCompatible, row.withIncompatible, row.withNoVerdict}) {
            const int score = row.running + change;
            EXPECT_TRUE(score >= kMinScore && score <= kMaxScore)
                << int{row.running} << row.grade << " -> " << score;
            // The extra -1 of running -1 with grade 'd' must stay on the scale too.
            if (row.running == -1 && row.grade == 'd') {
                EXPECT_GE(score - 1, kMinScore);
            }
        }
    }
}

TEST(ScoreTally, GradeDAtZeroNeverLowers) {
    for (const char verdict : {kCompatible, kIncompatible, kNoVerdict})
        EXPECT_GE(TallyChange(0, 'd', verdict), 0) << "'" << verdict << "'";
    for (int running : {1, 2, 3}) {
        EXPECT_LT(TallyChange(running, 'd', kNoVerdict), 0) << running;
    }
}

}  // namespace
