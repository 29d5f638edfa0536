// The plain-words reasons for a rejected birthdate: given exactly where the rules reject, and
// naming the rule that does.

#include <gtest/gtest.h>

#include <random>
#include <string>

#include "reading/date_reasons.h"
#include "reading/date_rules.h"

namespace {

TEST(FaultReason, NamesTheRuleBroken) {
    const struct {
        const char* text;
        const char* reason;
    } cases[] = {
        {"02/29/93", "no such date: 1993 is not a leap year"},
        {"02/29/1901", "no such date: 1901 is not a leap year"},
        {"02/29/1900", "the year 1900 is not between 1901 and 1999"},
        {"04/31/94", "no such date: April has 30 days"},
        {"02/30/96", "no such date: February has 29 days"},
        {"13/01/94", "no such date: there is no month 13"},
        {"00/01/94", "no such date: there is no month 0"},
        {"05/00/94", "no such date: there is no day 0"},
        {"05/21/00", "no such date: there is no year 0"},
        {"/21/94", "the month is missing"},
        {"5//94", "the day is missing"},
        {"5/21/", "the year is missing"},
        {"05/21/2005", "the year 2005 is not between 1901 and 1999"},
        {"05/21/1850", "the year 1850 is not between 1901 and 1999"},
        {"", "no birthdate given"},
        {"05-21-94", "a birthdate holds no '-'; write month/day/year, as in 05/21/94"},
        {"0521", "a '/' is missing; write month/day/year, as in 05/21/94"},
        {"05/21/94/", "one '/' too many; write month/day/year, as in 05/21/94"},
        {"May 21, 94", "a birthdate holds no 'M'; write month/day/year, as in 05/21/94"},
        {"05/21/94\x01",
         "a birthdate holds no characters other than digits, blanks and '/'; write "
         "month/day/year, as in 05/21/94"},
        {"     05/21/94                           ",  // 40 characters
         "longer than a birthdate can be (39 characters)"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FaultReason(FindDateFault(c.text)), c.reason) << c.text;
    EXPECT_EQ(FaultReason(FindDateFault("05/21/2005", kWideYears), kWideYears), "");
    EXPECT_EQ(FaultReason(FindDateFault("05/21/2100", kWideYears), kWideYears),
              "the year 2100 is not between 1901 and 2099");
}

// Over texts built from the characters the rules look at, a reason comes exactly with a
// rejection.
TEST(FaultReason, GivenExactlyWhereTheRulesReject) {
    const std::string alphabet = "0123456789//// \t-x";
    std::mt19937 random(18);
    std::uniform_int_distribution<std::size_t> pick(0, alphabet.size() - 1);
    std::uniform_int_distribution<int> length(0, 14);
    int accepted = 0;
    for (int i = 0; i < 200000; ++i) {
        std::string text;
        for (int n = length(random); n > 0; --n)
            text += alphabet[pick(random)];
        for (const YearRange years : {kDefaultYears, kWideYears}) {
            const bool ok = OwnCheck(CheckBirthdate(text, nullptr, years)) == EntryCheck::Accepted;
            accepted += ok;
            ASSERT_EQ(FaultReason(FindDateFault(text, years), years).empty(), ok && !text.empty())
                << text;
        }
    }
    EXPECT_GT(accepted, 100);
}

DateNumbers GivenNumbers(long month, long day, long written) {
    const long year = written >= 1 && written <= 99 ? written + 1900 : written;
    return {.month = month, .day = day, .year = year};
}

// A text of three parts of digits has the fault its numbers have, whichever rule it breaks.
TEST(DateFault, OfTheNumbersAsOfTheirText) {
    std::mt19937 random(29);
    int faults = 0;
    for (int i = 0; i < 100000; ++i) {
        const long month = random() % 15, day = random() % 34;
        const long year = random() % 2 == 0 ? random() % 100 : random() % 2300;
        const std::string text =
            std::to_string(month) + "/" + std::to_string(day) + "/" + std::to_string(year);
        for (const YearRange years : {kDefaultYears, kWideYears}) {
            const DateFault fault = FindDateFault(text, years);
            ASSERT_EQ(DateNumbersFault(GivenNumbers(month, day, year), years), fault) << text;
            faults += fault.rule != DateFault::Rule::None;
        }
    }
    EXPECT_GT(faults, 1000);
}

// A year below 100 outside the range can only be one written with four digits, as
// year-month-day writes it.
TEST(DateFault, AYearBelowAHundredIsWrittenWithFourDigits) {
    EXPECT_EQ(FaultReason({DateFault::Rule::YearOutside, 0, 35}),
              "the year 0035 is not between 1901 and 1999");
    EXPECT_EQ(FaultReason({DateFault::Rule::YearOutside, 0, 0}, kWideYears),
              "the year 0000 is not between 1901 and 2099");
    EXPECT_EQ(FaultReason({DateFault::Rule::YearOutside, 0, 100}),
              "the year 100 is not between 1901 and 1999");
}

}  // namespace
