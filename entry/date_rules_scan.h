#pragma once
// The entry rules, inline so that a whole reading compiles into one piece.

#include <array>
#include <cstdint>
#include <string_view>

#include "entry/date_rules.h"
#include "reading/birth_date.h"
#include "reading/date_characters.h"

namespace date_rules_scan {

inline constexpr std::size_t kMaxTextLength = kBirthdateBufferSize - 1;

// February holds 29 here; the leap-year rule is a test of its own.
inline constexpr std::array<std::int16_t, 12> DaysInMonth = {31, 29, 31, 30, 31, 30,
                                                             31, 31, 30, 31, 30, 31};

inline bool IsAllowed(char c) {
    return IsDateDigit(c) || IsDateBlank(c);
}

// Reads one part: leading blanks, then the digits up to the first other character make the
// number; the rest of the part may hold only digits and blanks. Leaves `text` on the character
// that ended the part: a '/', a forbidden character, or the end of the text.
inline long ReadPart(DateText& text) {
    while (IsDateBlank(text.Peek()))
        text.Next();
    const long value = ReadDigits(text);
    while (IsAllowed(text.Peek()))
        text.Next();
    return value;
}

struct Parts {
    long month = 0, day = 0, year = 0;
};

// Takes the '/' that must end a month or day part.
inline bool Slash(DateText& text) {
    if (text.Peek() != '/') return false;
    text.Next();
    return true;
}

// False when a part holds a forbidden character or a '/' is missing (the scan would reach the
// terminating NUL, itself forbidden); a third '/' is a forbidden character of the year part,
// and so is a NUL inside the text.
inline bool ReadParts(std::string_view s, Parts& parts) {
    DateText text{s.data(), s.data() + s.size()};
    parts.month = ReadPart(text);
    if (!Slash(text)) return false;
    parts.day = ReadPart(text);
    if (!Slash(text)) return false;
    parts.year = ReadPart(text);
    return text.AtEnd();
}

inline bool IsCalendarDate(long month, long day, long year) {
    if (month < 1 || month > 12 || day < 1 || year < 1) return false;
    if (day > DaysInMonth[month - 1]) return false;
    return !(month == 2 && day > 28 && year % 4 != 0);
}

inline EntryCheck CheckOne(std::string_view text, EntryCheck incorrect) {
    Parts parts;
    if (text.size() > kMaxTextLength || !ReadParts(text, parts)) return incorrect;
    long year = parts.year;
    if (year >= 1 && year <= 99) year += 1900;
    if (year > 1999 || (year >= 100 && year <= 1900)) return EntryCheck::YearOutOfRange;
    return IsCalendarDate(parts.month, parts.day, year) ? EntryCheck::Accepted : incorrect;
}

// Both fields first, then the own text completely, then the partner's.
inline EntryCheck CheckBoth(std::string_view own, std::string_view partner) {
    if (own.empty() || partner.empty()) return EntryCheck::BothFieldsRequired;
    const EntryCheck ownCheck = CheckOne(own, EntryCheck::OwnIncorrect);
    if (ownCheck != EntryCheck::Accepted) return ownCheck;
    return CheckOne(partner, EntryCheck::PartnerIncorrect);
}

}  // namespace date_rules_scan
