#include "reading/date_rules.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>

#include "reading/birth_date.h"
#include "reading/date_characters.h"
#include "reading/lunar_new_year_table.h"

namespace {

constexpr std::size_t kMaxTextLength = kBirthdateBufferSize - 1;

// February holds 29 here; the leap-year rule is a test of its own.
constexpr std::array<std::int16_t, 12> DaysInMonth = {31, 29, 31, 30, 31, 30,
                                                      31, 31, 30, 31, 30, 31};

// What a character may be in a birthdate, as bits, so that one look-up answers each test.
enum CharKind : std::uint8_t { kDigitChar = 1, kBlankChar = 2 };

constexpr std::array<std::uint8_t, 256> kCharKinds = [] {
    std::array<std::uint8_t, 256> kinds{};
    for (std::size_t i = 0; i < kinds.size(); ++i) {
        const char c = static_cast<char>(i);
        kinds[i] = static_cast<std::uint8_t>((IsDateDigit(c) ? kDigitChar : 0) |
                                             (IsDateBlank(c) ? kBlankChar : 0));
    }
    return kinds;
}();

bool IsOfKind(char c, unsigned kinds) {
    return (kCharKinds[static_cast<unsigned char>(c)] & kinds) != 0;
}

struct Parts {
    long month = 0, day = 0, year = 0;
};

// Month, day and year, each part read the same way: leading blanks, then the digits up to the
// first other character make the number, and the rest of the part may hold only digits and
// blanks. False when a part holds a forbidden character or a '/' is missing; a third '/' is a
// forbidden character of the year part, and so is a NUL inside the text.
bool ReadParts(std::string_view s, Parts& parts) {
    const char* p = s.data();
    const char* const end = p + s.size();
    const auto readPart = [&p, end](long& number) {
        while (p != end && IsOfKind(*p, kBlankChar))
            ++p;
        number = 0;
        for (unsigned digit; p != end && (digit = DigitValue(*p)) <= 9; ++p)
            number = WithDigit(number, digit);
        while (p != end && IsOfKind(*p, kDigitChar | kBlankChar))
            ++p;
    };
    const auto slash = [&p, end] { return p != end && *p++ == '/'; };
    readPart(parts.month);
    if (!slash()) return false;
    readPart(parts.day);
    if (!slash()) return false;
    readPart(parts.year);
    return p == end;
}

// The years of `years` that the lunar new-year table holds: no date outside it is accepted,
// so that every accepted date can be derived.
YearRange WithinTable(YearRange years) {
    return {std::max(years.first, kFirstTableYear), std::min(years.last, kLastTableYear)};
}

std::string YearOutOfRangeMessage(YearRange years) {
    years = WithinTable(years);
    return "Specify a date that falls between the years " + std::to_string(years.first) + " and " +
           std::to_string(years.last);
}

// Each test is taken whatever the others gave, since from one date to the next which fails
// follows no pattern.
bool IsCalendarDate(long month, long day, long year) {
    const bool inYear = (month >= 1) & (month <= 12);
    const long days = DaysInMonth[inYear ? static_cast<std::size_t>(month - 1) : 0];
    const bool leapDay = (month == 2) & (day > 28);
    return inYear & (day >= 1) & (year >= 1) & (day <= days) & !(leapDay & (year % 4 != 0));
}

}  // namespace

EntryCheck CheckBirthdate(std::string_view text, EntryCheck incorrect, BirthDate* date,
                          YearRange years) {
    Parts parts;
    if (text.size() > kMaxTextLength || !ReadParts(text, parts)) return incorrect;
    // The parse splits and converts the same way: an accepted text has no sign and no other
    // character that would make it read the parts differently.
    return CheckDateNumbers(parts.month, parts.day, parts.year, incorrect, date, years);
}

EntryCheck CheckDateNumbers(long month, long day, long year, EntryCheck incorrect, BirthDate* date,
                            YearRange years) {
    // Two digits or four come in any mix, so neither test branches on which.
    year += static_cast<long>((year >= 1) & (year <= 99)) * 1900;
    if ((year >= 100) & !WithinTable(years).Contains(year)) return EntryCheck::YearOutOfRange;
    if (!IsCalendarDate(month, day, year)) return incorrect;
    if (date) {
        *date = {static_cast<std::int16_t>(month), static_cast<std::int16_t>(day),
                 static_cast<std::int16_t>(year)};
    }
    return EntryCheck::Accepted;
}

// Both fields first, then the own text completely, then the partner's.
EntryCheck CheckBirthdates(std::string_view own, std::string_view partner, BirthDate* ownDate,
                           BirthDate* partnerDate, YearRange years) {
    if (own.empty() || partner.empty()) return EntryCheck::BothFieldsRequired;
    const EntryCheck ownCheck = CheckBirthdate(own, EntryCheck::OwnIncorrect, ownDate, years);
    if (ownCheck != EntryCheck::Accepted) return ownCheck;
    return CheckBirthdate(partner, EntryCheck::PartnerIncorrect, partnerDate, years);
}

std::string EntryMessage(EntryCheck check, YearRange years) {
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
            return YearOutOfRangeMessage(years);
    }
    return "";
}
