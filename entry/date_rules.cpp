#include "entry/date_rules.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include "reading/date_characters.h"

namespace {

constexpr std::size_t kMaxTextLength = 39;

// February holds 29 here; the leap-year rule is a test of its own.
constexpr std::array<std::int16_t, 12> DaysInMonth = {31, 29, 31, 30, 31, 30,
                                                      31, 31, 30, 31, 30, 31};

// Every value beyond this compares with the rules' limits as its full value would.
constexpr long kSaturation = 100000;

bool IsAllowed(char c) {
    return IsDateDigit(c) || IsDateBlank(c);
}

// Reads one part from p: leading blanks, then the digits up to the first other character make
// the number; the rest of the part may hold only digits and blanks. Leaves p on the character
// that ended the part: the end of the text, a '/', or a forbidden character.
long ReadPart(const char*& p, const char* end) {
    while (p < end && IsDateBlank(*p))
        ++p;
    long value = 0;
    for (; p < end && IsDateDigit(*p); ++p)
        value = std::min(value * 10 + (*p - '0'), kSaturation);
    while (p < end && IsAllowed(*p))
        ++p;
    return value;
}

struct Parts {
    long month = 0, day = 0, year = 0;
};

// False when a part holds a forbidden character or a '/' is missing (the scan would reach the
// terminating NUL, itself forbidden); a third '/' is a forbidden character of the year part.
bool ReadParts(std::string_view text, Parts& parts) {
    const char* p = text.data();
    const char* const end = p + text.size();
    parts.month = ReadPart(p, end);
    if (p == end || *p++ != '/') return false;
    parts.day = ReadPart(p, end);
    if (p == end || *p++ != '/') return false;
    parts.year = ReadPart(p, end);
    return p == end;
}

bool IsCalendarDate(long month, long day, long year) {
    if (month < 1 || month > 12 || day < 1 || year < 1) return false;
    if (day > DaysInMonth[month - 1]) return false;
    return !(month == 2 && day > 28 && year % 4 != 0);
}

}  // namespace

EntryCheck CheckBirthdate(std::string_view text, EntryCheck incorrect) {
    Parts parts;
    if (text.size() > kMaxTextLength || !ReadParts(text, parts)) return incorrect;
    long year = parts.year;
    if (year >= 1 && year <= 99) year += 1900;
    if (year > 1999 || (year >= 100 && year <= 1900)) return EntryCheck::YearOutOfRange;
    return IsCalendarDate(parts.month, parts.day, year) ? EntryCheck::Accepted : incorrect;
}

EntryCheck CheckBirthdates(std::string_view own, std::string_view partner) {
    if (own.empty() || partner.empty()) return EntryCheck::BothFieldsRequired;
    const EntryCheck ownCheck = CheckBirthdate(own, EntryCheck::OwnIncorrect);
    if (ownCheck != EntryCheck::Accepted) return ownCheck;
    return CheckBirthdate(partner, EntryCheck::PartnerIncorrect);
}

std::string_view EntryMessage(EntryCheck check) {
    switch (check) {
        case EntryCheck::Accepted:
            return "";
        case EntryCheck::BothFieldsRequired:
            return "Both fields must be filled in";
        case EntryCheck::OwnIncorrect:
            return "Your Birthdate Entry is incorrect";
        case EntryCheck::PartnerIncorrect:
            return "His/Her Birthdate Entry is incorrect";
        case EntryCheck::YearOutOfRange:
            return "Specify a date that falls between the years 1901 and 1999";
    }
    return "";
}
