#pragma once
// The first rule a birthdate text breaks, and what the words for it name.

#include <cstdint>

// The rules are applied in this order: the text's form, then its year, then the calendar. Texts
// with one fault have one reason.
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
