#pragma once
// Why the entry rules reject one birthdate text, in plain words, for messages that name the
// text: "no such date: 1993 is not a leap year".

#include <cstdint>
#include <string>
#include <string_view>

#include "reading/year_range.h"

// How a birthdate is written, told after a reason about the form of one.
inline constexpr std::string_view kMonthDayYearForm = "write month/day/year, as in 05/21/94";

// The first rule a text breaks, in the order the rules are applied (its form, then its year,
// then the calendar), and what the words for it name. Texts with one fault have one reason.
struct DateFault {
    enum class Rule : std::uint8_t {
        None,          // the rules accept the text
        NoText,        // empty
        TooLong,       // longer than a field holds
        SlashMissing,  // of the two '/'
        SlashTooMany,  // a third '/'
        Character,     // `character` may not stand in a birthdate
        MonthMissing,
        DayMissing,
        YearMissing,
        NoSuchMonth,  // `number` is the month
        YearZero,
        DayZero,
        DaysInMonth,  // the day is past the end of month `number`
        NotLeapYear,  // February 29 of year `number`
        YearOutside,  // year `number` is outside the range in use
    };
    Rule rule = Rule::None;
    char character = 0;
    long number = 0;

    friend bool operator==(const DateFault&, const DateFault&) = default;
};

// The fault of `text` in `years`; Rule::None when CheckBirthdate accepts it.
DateFault FindDateFault(std::string_view text, YearRange years = kDefaultYears);

// The same for a text whose form passed and whose three parts each hold digits, from the
// numbers they read (a year of 1 to 99 as typed).
DateFault DateNumbersFault(long month, long day, long year, YearRange years = kDefaultYears);

// A fault in words; empty for Rule::None. A reason about the form of a text ends with "; " and
// `form`. A year outside the range that is below 100 is written with four digits, as
// year-month-day writes the years 0000 to 0099.
std::string FaultReason(const DateFault& fault, YearRange years = kDefaultYears,
                        std::string_view form = kMonthDayYearForm);

// The reason of `text`: FaultReason(FindDateFault(text, years), years, form).
std::string RejectionReason(std::string_view text, YearRange years = kDefaultYears,
                            std::string_view form = kMonthDayYearForm);
