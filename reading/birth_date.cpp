#include "reading/birth_date.h"

#include <algorithm>
#include <cstdio>

#include "reading/date_characters.h"
#include "reading/lunar_new_year_table.h"

namespace {

// Reads a field the way atol does, saturating instead of overflowing, and leaves `text` where
// it stopped. A '/' or the end of the text stops it like any other character that is not a
// digit.
long ReadField(DateText& text) {
    while (IsDateBlank(text.Peek()))
        text.Next();
    const char sign = text.Peek();
    const bool negative = sign == '-';
    if (sign == '+' || sign == '-') text.Next();
    const long magnitude = ReadDigits(text);
    return negative ? -magnitude : magnitude;
}

// From where a field's number ended to just after the '/' that ends the field; stays at the
// end of the text when there is no further '/'.
void NextField(DateText& text) {
    for (char c = text.Peek(); c != '\0' && c != '/'; c = text.Peek())
        text.Next();
    if (text.Peek() == '/') text.Next();
}

std::int16_t Clamp(long value, long low, long high) {
    return static_cast<std::int16_t>(std::clamp(value, low, high));
}

}  // namespace

BirthDate ParseBirthdate(const char (&buffer)[kBirthdateBufferSize], YearRange years) {
    // A buffer without a NUL is read up to its 40th character.
    DateText text{buffer, buffer + kBirthdateBufferSize};
    const long month = ReadField(text);
    NextField(text);
    const long day = ReadField(text);
    NextField(text);
    long year = ReadField(text);
    if (year > 0 && year < 100) year += 1900;

    // A validated text is already within these ranges; anything else is kept inside the
    // tables so the derivations never read outside them.
    const long lastYear = std::clamp(years.last, kFirstTableYear, kLastTableYear);
    return BirthDate{
        .Month = Clamp(month, 1, 12),
        .Day = Clamp(day, 1, 31),
        .Year = Clamp(year, kFirstTableYear, lastYear),
    };
}

std::string IsoDate(const BirthDate& date) {
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", date.Year, date.Month, date.Day);
    return text;
}
