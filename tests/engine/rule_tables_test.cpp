// Every cell of the engine's rule tables, looked up as the rules look them up, against the
// tables as printed (tests/support), which also list the partners without a rule: the engine
// does not store those, so they check the other two lists.

#include <gtest/gtest.h>

#include "reading/lunar_new_year_table.h"
#include "reading/pair_rules.h"
#include "tests/support/printed_pair_rules.h"
#include "tests/support/printed_signs.h"

namespace {

// 'c', 'i' or none, from the printed row; each partner must stand in exactly one list.
char PrintedVerdict(const PrintedPairRow& row, int partner) {
    const int lists = int{Lists(row.compatible, partner)} + int{Lists(row.incompatible, partner)} +
                      int{Lists(row.noRule, partner)};
    EXPECT_EQ(lists, 1) << "row " << row.number << " lists " << partner << " " << lists << " times";
    if (Lists(row.compatible, partner)) return kCompatible;
    if (Lists(row.incompatible, partner)) return kIncompatible;
    return kNoVerdict;
}

struct PairTable {
    const char* name;
    const PrintedPairRow* printed;  // twelve rows
    char (*verdict)(int, int);
};

void PrintTo(const PairTable& table, std::ostream* out) {
    *out << table.name;
}

class PairTableCells : public testing::TestWithParam<PairTable> {};

TEST_P(PairTableCells, EveryCellAsPrinted) {
    for (int a = 1; a <= 12; ++a) {
        const PrintedPairRow& row = GetParam().printed[a - 1];
        ASSERT_EQ(row.number, a);
        for (int b = 1; b <= 12; ++b)
            EXPECT_EQ(GetParam().verdict(a, b), PrintedVerdict(row, b)) << a << " with " << b;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Both, PairTableCells,
    testing::Values(PairTable{"Sign", kPrintedSignPairs, SignPairVerdict},
                    PairTable{"Animal", kPrintedAnimalPairs, AnimalPairVerdict}),
    [](const testing::TestParamInfo<PairTable>& info) { return std::string(info.param.name); });

PersonSigns Person(int month, int dayNumber) {
    PersonSigns p;
    p.Date =
        BirthDate{static_cast<std::int16_t>(month), static_cast<std::int16_t>(dayNumber), 1950};
    p.DayNumber = static_cast<std::int16_t>(dayNumber);
    return p;
}

// +1 for any favourable match, -1 for any unfavourable one, both when both match.
TEST(DayRules, EveryCellAsPrinted) {
    for (const PrintedDayRow& row : kPrintedDayRules) {
        for (int month = 1; month <= 12; ++month) {
            for (int dn = 1; dn <= 9; ++dn) {
                const bool good = Lists(row.goodMonths, month) || Lists(row.goodDays, dn);
                const bool bad = Lists(row.badMonths, month) || Lists(row.badDays, dn);
                EXPECT_EQ(DayAffinity(Person(6, row.dayNumber), Person(month, dn)),
                          int{good} - int{bad})
                    << "r=" << row.dayNumber << " to month " << month << ", day number " << dn;
            }
        }
    }
}

TEST(Grades, EveryCellAsPrinted) {
    for (int r = 1; r <= 9; ++r) {
        for (int c = 1; c <= 9; ++c)
            EXPECT_EQ(PairGradeOf(r, c), PrintedGrade(r, c)) << r << "," << c;
    }
}

TEST(Tally, EveryCellAsPrinted) {
    for (const PrintedTallyRow& row : kPrintedTally) {
        for (const char verdict : {kCompatible, kIncompatible, kNoVerdict}) {
            EXPECT_EQ(TallyChange(row.running, row.grade, verdict),
                      PrintedTallyChange(row, verdict))
                << row.running << row.grade << " with '" << verdict << "'";
        }
    }
}

TEST(LunarNewYears, EveryRecordAsPrinted) {
    ASSERT_EQ(LunarNewYearTable.size(), kPrintedNewYears.size());
    for (std::size_t k = 0; k < kPrintedNewYears.size(); ++k) {
        const PrintedNewYear& printed = kPrintedNewYears[k];
        const LunarNewYear& stored = LunarNewYearTable[k];
        ASSERT_EQ(printed.year, kFirstTableYear + static_cast<int>(k));
        EXPECT_EQ(stored.Month, printed.month) << printed.year;
        EXPECT_EQ(stored.Day, printed.day) << printed.year;
        EXPECT_EQ(stored.Animal, PrintedAnimalNumber(printed.animal)) << printed.year;
    }
}

}  // namespace
