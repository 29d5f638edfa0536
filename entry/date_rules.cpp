#include "entry/date_rules.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace {

constexpr std::size_t kMaxTextLength = 39;

// February holds 29 here; the leap-year rule is a test of its own.
constexpr std::array<std::int16_t, 12> DaysInMonth = {31, 29, 31, 30, 31, 30,
                                                      31, 31, 30, 31, 30, 31};

// Every value beyond this compares with the rules' limits as its full value would.
constexpr long kSaturation = 100000;

bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

bool IsAllowed(char c) {
    return (c >= '0' && c <= '9') || IsBlank(c);
}

// Leading blanks are skipped; the digits up to the first other character make the number.
long ReadNumber(std::string_view part) {
    auto p = std::find_if_not(part.begin(), part.end(), IsBlank);
    long value = 0;
    for (; p != part.end() && *p >= '0' && *p <= '9'; ++p) {
        value = std::min(value * 10 + (*p - '0'), kSaturation);
    }
    return value;
}

struct Parts {
    std::string_view month, day, year;
};

// Splits at the first two '/'; false when a part holds a forbidden character or a '/' is
// missing (the scan would reach the terminating NUL, itself forbidden).
bool SplitParts(std::string_view text, Parts& parts) {
    const auto slash1 = text.find('/');
    if (slash1 == std::string_view::npos) return false;
    const auto slash2 = text.find('/', slash1 + 1);
    if (slash2 == std::string_view::npos) return false;
    parts = {text.substr(0, slash1), text.substr(slash1 + 1, slash2 - slash1 - 1),
             text.substr(slash2 + 1)};
    for (std::string_view part : {parts.month, parts.day, parts.year}) {
        if (!std::all_of(part.begin(), part.end(), IsAllowed)) return false;
    }
    return true;
}

bool IsCalendarDate(long month, long day, long year) {
    if (month < 1 || month > 12 || day < 1 || year < 1) return false;
    if (day > DaysInMonth[month - 1]) return false;
    return !(month == 2 && day > 28 && year % 4 != 0);
}

}  // namespace

EntryCheck CheckBirthdate(std::string_view text, EntryCheck incorrect) {
    Parts parts;
    if (text.size() > kMaxTextLength || !SplitParts(text, parts)) return incorrect;
    const long month = ReadNumber(parts.month);
    const long day = ReadNumber(parts.day);
    long year = ReadNumber(parts.year);
    if (year >= 1 && year <= 99) year += 1900;
    if (year > 1999 || (year >= 100 && year <= 1900)) return EntryCheck::YearOutOfRange;
    return IsCalendarDate(month, day, year) ? EntryCheck::Accepted : incorrect;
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
