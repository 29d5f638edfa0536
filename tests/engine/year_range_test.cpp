// The two year ranges: what each accepts, the year message of each, and the signs and ranks of
// dates after 1999, against facts typed here by hand.

#include <gtest/gtest.h>

#include <chrono>
#include <ostream>
#include <string>

#include "reading/date_index.h"
#include "reading/date_rules.h"
#include "reading/full_reading.h"
#include "reading/partner_rank.h"
#include "reading/worked_reading.h"

namespace {

constexpr auto kAccepted = EntryCheck::Accepted;
constexpr auto kIncorrect = EntryCheck::OwnIncorrect;
constexpr auto kRange = EntryCheck::YearOutOfRange;

constexpr std::string_view kDefaultMessage =
    "Specify a date that falls between the years 1901 and 1999";
constexpr std::string_view kWideMessage =
    "Specify a date that falls between the years 1901 and 2099";

struct RangeCase {
    std::string text;
    EntryCheck inDefault;
    EntryCheck inWide;
    int year;  // the year an accepted text reads as; 0 when neither range accepts it
};

const RangeCase kRangeCases[] = {
    {"12/31/1999", kAccepted, kAccepted, 1999}, {"12/31/99", kAccepted, kAccepted, 1999},
    {"01/01/1901", kAccepted, kAccepted, 1901}, {"01/01/2000", kRange, kAccepted, 2000},
    {"02/29/2000", kRange, kAccepted, 2000},    {"02/29/2096", kRange, kAccepted, 2096},
    {"05/21/2001", kRange, kAccepted, 2001},    {"12/31/2099", kRange, kAccepted, 2099},
    {"1/1/2099", kRange, kAccepted, 2099},      {"05/21/05", kAccepted, kAccepted, 1905},
    {"05/21/0005", kAccepted, kAccepted, 1905}, {"05/21/00", kIncorrect, kIncorrect, 0},
    {"01/01/2100", kRange, kRange, 0},          {"02/29/2100", kRange, kRange, 0},
    {"12/31/1900", kRange, kRange, 0},          {"05/21/9999", kRange, kRange, 0},
    {"02/30/2000", kRange, kIncorrect, 0},      {"02/29/2001", kRange, kIncorrect, 0},
    {"13/01/2050", kRange, kIncorrect, 0},      {"05/21/20a0", kIncorrect, kIncorrect, 0},
    {"2000-05-21", kIncorrect, kIncorrect, 0},
};

// By its text: gtest would otherwise print the case's bytes, padding and all.
void PrintTo(const RangeCase& c, std::ostream* out) {
    *out << '"' << c.text << '"';
}

class YearRanges : public testing::TestWithParam<RangeCase> {};

TEST_P(YearRanges, EachRangeChecksTheText) {
    const RangeCase& c = GetParam();
    EXPECT_EQ(OwnCheck(CheckBirthdate(c.text)), c.inDefault);
    EXPECT_EQ(OwnCheck(CheckBirthdate(c.text, nullptr, kDefaultYears)), c.inDefault);
    EXPECT_EQ(OwnCheck(CheckBirthdate(c.text, nullptr, kWideYears)), c.inWide);
}

TEST_P(YearRanges, BothTextsAreCheckedInTheRange) {
    const RangeCase& c = GetParam();
    const auto partner = [](EntryCheck own) {
        return own == kIncorrect ? EntryCheck::PartnerIncorrect : own;
    };
    EXPECT_EQ(CheckBirthdates(c.text, "05/21/94", nullptr, nullptr, kWideYears), c.inWide);
    EXPECT_EQ(CheckBirthdates("05/21/94", c.text, nullptr, nullptr, kWideYears), partner(c.inWide));
    EXPECT_EQ(ReadBirthdates(c.text, "05/21/94", kWideYears).check, c.inWide);
    EXPECT_EQ(ReadBirthdates("05/21/94", c.text).check, partner(c.inDefault));
}

TEST_P(YearRanges, AnAcceptedTextReadsAsItsYear) {
    const RangeCase& c = GetParam();
    for (const YearRange years : {kDefaultYears, kWideYears}) {
        const EntryCheck expected = years == kWideYears ? c.inWide : c.inDefault;
        if (expected != kAccepted) continue;
        BirthDate checked;
        ASSERT_EQ(OwnCheck(CheckBirthdate(c.text, &checked, years)), kAccepted);
        EXPECT_EQ(checked.Year, c.year) << c.text;
        BirthdateBuffer buffer{};
        c.text.copy(buffer, sizeof buffer - 1);
        EXPECT_EQ(ParseBirthdate(buffer, years), checked) << c.text;
    }
}

INSTANTIATE_TEST_SUITE_P(Texts, YearRanges, testing::ValuesIn(kRangeCases));

TEST(YearMessage, NamesTheRangeInUse) {
    EXPECT_EQ(EntryMessage(kRange), kDefaultMessage);
    EXPECT_EQ(EntryMessage(kRange, kDefaultYears), kDefaultMessage);
    EXPECT_EQ(EntryMessage(kRange, kWideYears), kWideMessage);
    EXPECT_EQ(EntryMessage(EntryCheck::OwnIncorrect, kWideYears),
              "Your Birthdate Entry is incorrect");
    EXPECT_EQ(EntryMessage(EntryCheck::Accepted, kWideYears), "");
}

struct Clamped {
    std::string text;
    int defaultYear;
    int wideYear;
};

// A text the rules did not pass still reads as a year of the table, no later than the range's.
TEST(ParseInARange, KeepsAnyYearWithinTheRangesEnd) {
    const Clamped cases[] = {
        {"05/21/2000", 1999, 2000}, {"05/21/2150", 1999, 2099}, {"05/21/65630", 1999, 2099},
        {"05/21/1900", 1900, 1900}, {"05/21/100", 1900, 1900},  {"05/21/-5", 1900, 1900},
    };
    for (const Clamped& c : cases) {
        BirthdateBuffer buffer{};
        c.text.copy(buffer, sizeof buffer - 1);
        EXPECT_EQ(ParseBirthdate(buffer).Year, c.defaultYear) << c.text;
        EXPECT_EQ(ParseBirthdate(buffer, kWideYears).Year, c.wideYear) << c.text;
    }
}

struct NewYearCase {
    std::string dayBefore;
    std::string newYear;
    int animalBefore;  // 1 Tiger, 2 Rabbit, 3 Dragon, 4 Snake ... 10 Pig, 11 Rat, 12 Ox
    int animalFrom;
};

// Lunar new years of this century as calendars print them.
const NewYearCase kNewYears[] = {
    {"02/04/2000", "02/05/2000", 2, 3},    // Dragon
    {"01/23/2001", "01/24/2001", 3, 4},    // Snake
    {"02/06/2008", "02/07/2008", 10, 11},  // Rat
    {"01/24/2020", "01/25/2020", 10, 11},  // Rat
    {"02/11/2021", "02/12/2021", 11, 12},  // Ox
    {"02/09/2024", "02/10/2024", 2, 3},    // Dragon
    {"01/28/2025", "01/29/2025", 3, 4},    // Snake
};

TEST(NewYearsAfter1999, TheDayBeforeAndTheDayOfGiveTheTwoAnimals) {
    for (const NewYearCase& c : kNewYears) {
        const FullReading r = ReadBirthdates(c.dayBefore, c.newYear, kWideYears);
        ASSERT_EQ(r.check, kAccepted) << c.newYear;
        EXPECT_EQ(r.person1.LunarAnimal, c.animalBefore) << c.dayBefore;
        EXPECT_EQ(r.person2.LunarAnimal, c.animalFrom) << c.newYear;
    }
}

TEST(NewYearsAfter1999, TheFirstDaysOf2000BelongToTheRabbit) {
    const FullReading r = ReadBirthdates("12/31/1999", "01/01/2000", kWideYears);
    ASSERT_EQ(r.check, kAccepted);
    EXPECT_EQ(r.person1.LunarAnimal, 2);
    EXPECT_EQ(r.person2.LunarAnimal, 2);
}

struct Numbers {
    std::string text;
    int westernSign, dayNumber, birthNumber;
};

// The birth number is the digital root of MMDDYYYY: 0+2+0+5+2+0+0+0 = 9 for 02/05/2000.
TEST(SignsAfter1999, NumbersAndSignsByTheSameRules) {
    const Numbers cases[] = {
        {"02/05/2000", 11, 5, 9}, {"01/01/2000", 10, 1, 4}, {"12/31/2099", 10, 4, 9},
        {"07/04/2076", 4, 4, 8},  {"11/30/2045", 9, 3, 7},  {"05/21/2001", 3, 3, 2},
        {"05/21/1994", 3, 3, 4},  {"05/21/94", 3, 3, 4},
    };
    for (const Numbers& c : cases) {
        const FullReading r = ReadBirthdates(c.text, c.text, kWideYears);
        ASSERT_EQ(r.check, kAccepted) << c.text;
        EXPECT_EQ(r.person1.WesternSign, c.westernSign) << c.text;
        EXPECT_EQ(r.person1.DayNumber, c.dayNumber) << c.text;
        EXPECT_EQ(r.person1.BirthNumber, c.birthNumber) << c.text;
    }
}

TEST(DateIndexOfTheTable, RunsFrom1900To2099) {
    EXPECT_EQ(kDateIndexCount, 74400u);
    EXPECT_EQ(DateIndex(BirthDate{1, 1, 1900}), 0u);
    EXPECT_EQ(DateIndex(BirthDate{12, 31, 1999}), 37199u);
    EXPECT_EQ(DateIndex(BirthDate{1, 1, 2000}), 37200u);
    EXPECT_EQ(DateIndex(BirthDate{12, 31, 2099}), 74399u);
}

TEST(PartnersOfARange, CountEveryDateOfTheRange) {
    EXPECT_EQ(AllPartnerSigns().size(), 36159u);
    EXPECT_EQ(AllPartnerSigns(kDefaultYears).size(), 36159u);
    EXPECT_EQ(AllPartnerSigns(kWideYears).size(), 72684u);
    const FullReading r = ReadBirthdates("05/21/94", "01/15/60");
    EXPECT_EQ(ReadingRank(r).partners, 36159u);
    EXPECT_EQ(ReadingRank(r, nullptr, kWideYears).partners, 72684u);
}

// The wide range's partners in the order of the calendar, each the reading of its date.
TEST(PartnersOfARange, TheWideRangeWalksTheCalendar) {
    using namespace std::chrono;
    const auto all = AllPartnerSigns(kWideYears);
    std::size_t i = 0;
    ScoreHistogram expected{};
    const FullReading own = ReadBirthdates("02/29/2000", "02/29/2000", kWideYears);
    ASSERT_EQ(own.check, kAccepted);
    for (sys_days d = year{1901} / January / 1; d <= year{2099} / December / 31; d += days{1}) {
        const year_month_day ymd{d};
        const std::string text = std::to_string(static_cast<unsigned>(ymd.month())) + "/" +
                                 std::to_string(static_cast<unsigned>(ymd.day())) + "/" +
                                 std::to_string(static_cast<int>(ymd.year()));
        const FullReading r = ReadBirthdates("02/29/2000", text, kWideYears);
        ASSERT_EQ(r.check, kAccepted) << text;
        ASSERT_LT(i, all.size());
        EXPECT_EQ(all[i++], r.person2) << text;
        ++expected[r.result.Score - kMinScore];
    }
    EXPECT_EQ(i, all.size());
    EXPECT_EQ(PartnerScores(own.person1, kWideYears), expected);
}

TEST(WorkedReadingOfARange, NamesTheRangeOfItsRank) {
    const FullReading r = ReadBirthdates("05/21/2001", "01/15/60", kWideYears);
    ASSERT_EQ(r.check, kAccepted);
    const std::string text = ExplainText(r, ReadingRank(r, nullptr, kWideYears), kWideYears);
    EXPECT_TRUE(text.starts_with("You, born 2001-05-21: sun sign Gemini, year of the Snake,"))
        << text;
    EXPECT_NE(text.find("Your partner, born 1960-01-15: sun sign Capricorn,"), std::string::npos)
        << text;
    EXPECT_NE(text.find("Of all 72684 partner birthdates from 1901-01-01 to 2099-12-31, "),
              std::string::npos)
        << text;
    const FullReading old = ReadBirthdates("05/21/94", "01/15/60");
    EXPECT_NE(ExplainText(old, ReadingRank(old))
                  .find("Of all 36159 partner birthdates from 1901-01-01 to 1999-12-31, "),
              std::string::npos);
}

}  // namespace
