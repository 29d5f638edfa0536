#pragma once
// The entry rules on texts already copied into scan buffers, inline so that a whole reading
// can check and then parse the same copies.

#include <array>
#include <cstdint>
#include <string_view>

#include "entry/date_rules.h"
#include "reading/birth_date_scan.h"
#include "reading/date_characters.h"

namespace date_rules_scan {

inline constexpr std::size_t kMaxTextLength = kBirthdateBufferSize - 1;

// A text as typed and its copy followed by NULs (birth_date_scan::Fill).
struct ScannedText {
    std::string_view text;
    const char* scan;
};

// February holds 29 here; the leap-year rule is a test of its own.
inline constexpr std::array<std::int16_t, 12> DaysInMonth = {31, 29, 31, 30, 31, 30,
                                                             31, 31, 30, 31, 30, 31};

// Every value beyond this compares with the rules' limits as its full value would.
inline constexpr std::uint64_t kSaturation = 100000;

inline bool IsAllowed(char c) {
    return IsDateDigit(c) || IsDateBlank(c);
}

// Reads one part from p: leading blanks, then the digits up to the first other character make
// the number; the rest of the part may hold only digits and blanks. Leaves p on the character
// that ended the part: a '/', a forbidden character, or the NUL after the text.
inline long ReadPart(const char*& p) {
    while (IsDateBlank(*p))
        ++p;
    std::uint64_t value = 0;
    for (; IsDateDigit(*p); ++p)
        value = std::min(value * 10 + static_cast<std::uint64_t>(*p - '0'), kSaturation);
    while (IsAllowed(*p))
        ++p;
    return static_cast<long>(value);
}

struct Parts {
    long month = 0, day = 0, year = 0;
};

// False when a part holds a forbidden character or a '/' is missing (the scan would reach the
// terminating NUL, itself forbidden); a third '/' is a forbidden character of the year part.
// A NUL inside the text stops the scan before the text's end and so is forbidden too.
inline bool ReadParts(const ScannedText& t, Parts& parts) {
    const char* p = t.scan;
    parts.month = ReadPart(p);
    if (*p++ != '/') return false;
    parts.day = ReadPart(p);
    if (*p++ != '/') return false;
    parts.year = ReadPart(p);
    return p == t.scan + t.text.size();
}

inline bool IsCalendarDate(long month, long day, long year) {
    if (month < 1 || month > 12 || day < 1 || year < 1) return false;
    if (day > DaysInMonth[month - 1]) return false;
    return !(month == 2 && day > 28 && year % 4 != 0);
}

inline EntryCheck CheckOne(const ScannedText& t, EntryCheck incorrect) {
    Parts parts;
    if (t.text.size() > kMaxTextLength || !ReadParts(t, parts)) return incorrect;
    long year = parts.year;
    if (year >= 1 && year <= 99) year += 1900;
    if (year > 1999 || (year >= 100 && year <= 1900)) return EntryCheck::YearOutOfRange;
    return IsCalendarDate(parts.month, parts.day, year) ? EntryCheck::Accepted : incorrect;
}

// Both fields first, then the own text completely, then the partner's.
inline EntryCheck CheckBoth(const ScannedText& own, const ScannedText& partner) {
    if (own.text.empty() || partner.text.empty()) return EntryCheck::BothFieldsRequired;
    const EntryCheck ownCheck = CheckOne(own, EntryCheck::OwnIncorrect);
    if (ownCheck != EntryCheck::Accepted) return ownCheck;
    return CheckOne(partner, EntryCheck::PartnerIncorrect);
}

}  // namespace date_rules_scan
