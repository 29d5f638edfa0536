// One person's derived numbers at the boundaries that matter.

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "reading/person_signs.h"
#include "tests/support/printed_signs.h"

namespace {

PersonSigns SignsOf(const std::string& text) {
    BirthdateBuffer buffer{};
    text.copy(buffer, kBirthdateBufferSize - 1);
    return DerivePersonSigns(ParseBirthdate(buffer));
}

PersonSigns SignsOf(int month, int day, int year) {
    return DerivePersonSigns(BirthDate{static_cast<std::int16_t>(month),
                                       static_cast<std::int16_t>(day),
                                       static_cast<std::int16_t>(year)});
}

struct Threshold {
    int month;
    int threshold;
    int before;
    int from;
    int lastDay;  // of the month in a leap year
};

constexpr Threshold kThresholds[] = {
    {1, 20, 10, 11, 31}, {2, 20, 11, 12, 29}, {3, 21, 12, 1, 31}, {4, 20, 1, 2, 30},
    {5, 21, 2, 3, 31},   {6, 21, 3, 4, 30},   {7, 23, 4, 5, 31},  {8, 23, 5, 6, 31},
    {9, 23, 6, 7, 30},   {10, 23, 7, 8, 31},  {11, 22, 8, 9, 30}, {12, 22, 9, 10, 31},
};

class SignThreshold : public testing::TestWithParam<Threshold> {};

TEST_P(SignThreshold, DayBeforeAndOnTheThreshold) {
    const Threshold& t = GetParam();
    for (int year : {1901, 1952, 1999}) {
        EXPECT_EQ(SignsOf(t.month, t.threshold - 1, year).WesternSign, t.before) << year;
        EXPECT_EQ(SignsOf(t.month, t.threshold, year).WesternSign, t.from) << year;
    }
}

TEST_P(SignThreshold, WholeMonthSplitsAtTheThreshold) {
    const Threshold& t = GetParam();
    for (int day = 1; day <= t.lastDay; ++day) {
        EXPECT_EQ(SignsOf(t.month, day, 1996).WesternSign, day < t.threshold ? t.before : t.from)
            << t.month << "/" << day;
    }
}

TEST_P(SignThreshold, TypedTextGivesTheSameSign) {
    const Threshold& t = GetParam();
    char before[40];
    char on[40];
    std::snprintf(before, sizeof before, "%d/%d/77", t.month, t.threshold - 1);
    std::snprintf(on, sizeof on, "%02d/%02d/1977", t.month, t.threshold);
    EXPECT_EQ(SignsOf(before).WesternSign, t.before) << before;
    EXPECT_EQ(SignsOf(on).WesternSign, t.from) << on;
}

INSTANTIATE_TEST_SUITE_P(EveryMonth, SignThreshold, testing::ValuesIn(kThresholds));

struct Case {
    const char* text;
    int expected;
};

// Names the case by its text; gtest would otherwise print its raw bytes, padding included.
void PrintTo(const Case& c, std::ostream* os) {
    *os << c.text;
}

class LunarAnimal : public testing::TestWithParam<Case> {};

TEST_P(LunarAnimal, FromTheNewYearTable) {
    EXPECT_EQ(SignsOf(GetParam().text).LunarAnimal, GetParam().expected) << GetParam().text;
}

INSTANTIATE_TEST_SUITE_P(Boundaries, LunarAnimal,
                         testing::Values(Case{"02/10/94", 9}, Case{"02/09/94", 8},
                                         Case{"01/15/60", 10}, Case{"01/28/60", 11},
                                         Case{"01/20/98", 12}, Case{"01/28/98", 1},
                                         Case{"01/24/25", 11}, Case{"01/25/25", 12},
                                         Case{"12/31/99", 2}, Case{"01/01/01", 11}));

// Every year whose lunar year is the first of the cycle: before its new year the animal wraps
// back to the last one.
constexpr Case kFirstOfCycle[] = {
    {"02/07/02", 12}, {"01/25/14", 12}, {"02/12/26", 12}, {"01/30/38", 12}, {"02/16/50", 12},
    {"02/04/62", 12}, {"01/22/74", 12}, {"02/08/86", 12}, {"01/27/98", 12}, {"01/01/02", 12},
};

INSTANTIATE_TEST_SUITE_P(BeforeTheFirstOfTheCycle, LunarAnimal, testing::ValuesIn(kFirstOfCycle));

TEST(LunarAnimal, FirstOfTheCycleOnItsNewYear) {
    for (const char* text : {"02/08/02", "01/26/14", "02/13/26", "01/31/38", "02/17/50", "02/05/62",
                             "01/23/74", "02/09/86", "01/28/98", "12/31/98"}) {
        EXPECT_EQ(SignsOf(text).LunarAnimal, 1) << text;
    }
}

TEST(DayNumber, EveryDayOfTheMonth) {
    int seen = 0;
    for (const PrintedDayNumber& number : kPrintedDayNumbers) {
        for (int day : number.days) {
            if (day == 0) continue;
            ++seen;
            EXPECT_EQ(SignsOf(1, day, 1950).DayNumber, number.number) << "day " << day;
        }
    }
    EXPECT_EQ(seen, 31);
}

TEST(DayNumber, IgnoresMonthAndYear) {
    EXPECT_EQ(SignsOf("12/31/99").DayNumber, 4);
    EXPECT_EQ(SignsOf("02/28/1901").DayNumber, 1);
    EXPECT_EQ(SignsOf("07/19/45").DayNumber, 1);
}

class BirthNumber : public testing::TestWithParam<Case> {};

TEST_P(BirthNumber, DigitalRootOfTheDate) {
    EXPECT_EQ(SignsOf(GetParam().text).BirthNumber, GetParam().expected) << GetParam().text;
}

INSTANTIATE_TEST_SUITE_P(Examples, BirthNumber,
                         testing::Values(Case{"05/21/94", 4}, Case{"12/31/99", 8},
                                         Case{"01/01/01", 4}, Case{"09/29/89", 2},
                                         Case{"05/21/1994", 4}, Case{"09/29/99", 3},
                                         Case{"10/10/10", 4}));

TEST(PersonSigns, KeepsTheParsedDate) {
    const PersonSigns p = SignsOf("5/1/94");
    EXPECT_EQ(p.Date, (BirthDate{5, 1, 1994}));
}

TEST(PersonSigns, TwoSpellingsOfOneDateAgree) {
    EXPECT_EQ(SignsOf("05/21/94"), SignsOf("05/21/1994"));
    EXPECT_EQ(SignsOf("5/1/94"), SignsOf("05/01/94"));
    EXPECT_EQ(SignsOf(" 05/ 21/ 94"), SignsOf("5/21/1994"));
}

}  // namespace
