#include "reading/date_reasons.h"

#include <algorithm>
#include <array>
#include <cstdio>

#include "reading/birth_date.h"
#include "reading/date_characters.h"
#include "reading/lunar_new_year_table.h"

namespace {

using Rule = DateFault::Rule;

constexpr std::array<std::string_view, 12> kMonths = {
    "January", "February", "March",     "April",   "May",      "June",
    "July",    "August",   "September", "October", "November", "December",
};
constexpr std::array<int, 12> kDays = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

// One part as the rules read it: blanks, the digits of its number, then digits and blanks.
struct Part {
    long number = 0;
    bool hasDigits = false;
};

class PartReader {
  public:
    explicit PartReader(std::string_view text) : p_(text.data()), end_(p_ + text.size()) {}

    Part Read() {
        Part part;
        while (p_ != end_ && IsDateBlank(*p_))
            ++p_;
        for (; p_ != end_ && IsDateDigit(*p_); ++p_) {
            part.number = WithDigit(part.number, DigitValue(*p_));
            part.hasDigits = true;
        }
        while (p_ != end_ && (IsDateDigit(*p_) || IsDateBlank(*p_)))
            ++p_;
        return part;
    }
    // Why the part just read does not end where it must: at a '/', or at the end.
    DateFault Fault(bool slashNext) {
        if (p_ == end_) return {slashNext ? Rule::SlashMissing : Rule::None};
        if (slashNext && *p_ == '/') {
            ++p_;
            return {};
        }
        if (*p_ == '/') return {Rule::SlashTooMany};
        return {Rule::Character, *p_};
    }

  private:
    const char* p_;
    const char* end_;
};

YearRange WithinTable(YearRange years) {
    return {std::max(years.first, kFirstTableYear), std::min(years.last, kLastTableYear)};
}

std::string CharacterName(char c) {
    if (c == '\0') return "NUL character";
    if (static_cast<unsigned char>(c) < 0x20 || static_cast<unsigned char>(c) >= 0x7f)
        return "characters other than digits, blanks and '/'";
    std::string name(3, '\'');
    name[1] = c;
    return name;
}

std::string YearText(long year) {
    char text[24];
    std::snprintf(text, sizeof text, year < 100 ? "%04ld" : "%ld", year);
    return text;
}

}  // namespace

DateFault FindDateFault(std::string_view text, YearRange years) {
    if (text.empty()) return {Rule::NoText};
    if (text.size() > kBirthdateBufferSize - 1) return {Rule::TooLong};
    PartReader reader(text);
    const Part month = reader.Read();
    if (const DateFault fault = reader.Fault(true); fault.rule != Rule::None) return fault;
    const Part day = reader.Read();
    if (const DateFault fault = reader.Fault(true); fault.rule != Rule::None) return fault;
    const Part year = reader.Read();
    if (const DateFault fault = reader.Fault(false); fault.rule != Rule::None) return fault;
    const long fullYear = year.number >= 1 && year.number <= 99 ? year.number + 1900 : year.number;
    if (fullYear >= 100 && !WithinTable(years).Contains(fullYear))
        return {Rule::YearOutside, 0, fullYear};
    if (!month.hasDigits) return {Rule::MonthMissing};
    if (!day.hasDigits) return {Rule::DayMissing};
    if (!year.hasDigits) return {Rule::YearMissing};
    return DateNumbersFault(month.number, day.number, year.number, years);
}

DateFault DateNumbersFault(long month, long day, long year, YearRange years) {
    const long fullYear = year >= 1 && year <= 99 ? year + 1900 : year;
    if (fullYear >= 100 && !WithinTable(years).Contains(fullYear))
        return {Rule::YearOutside, 0, fullYear};
    if (month < 1 || month > 12) return {Rule::NoSuchMonth, 0, month};
    if (fullYear < 1) return {Rule::YearZero};
    if (day < 1) return {Rule::DayZero};
    if (day > kDays[static_cast<std::size_t>(month - 1)]) return {Rule::DaysInMonth, 0, month};
    if (month == 2 && day == 29 && fullYear % 4 != 0) return {Rule::NotLeapYear, 0, fullYear};
    return {};
}

std::string FaultReason(const DateFault& fault, YearRange years, std::string_view form) {
    const std::string formTail = "; " + std::string(form);
    const std::string no = "no such date: ";
    switch (fault.rule) {
        case Rule::None:
            return "";
        case Rule::NoText:
            return "no birthdate given";
        case Rule::TooLong:
            return "longer than a birthdate can be (" + std::to_string(kBirthdateBufferSize - 1) +
                   " characters)";
        case Rule::SlashMissing:
            return "a '/' is missing" + formTail;
        case Rule::SlashTooMany:
            return "one '/' too many" + formTail;
        case Rule::Character:
            return "a birthdate holds no " + CharacterName(fault.character) + formTail;
        case Rule::MonthMissing:
            return "the month is missing";
        case Rule::DayMissing:
            return "the day is missing";
        case Rule::YearMissing:
            return "the year is missing";
        case Rule::NoSuchMonth:
            return no + "there is no month " + std::to_string(fault.number);
        case Rule::YearZero:
            return no + "there is no year 0";
        case Rule::DayZero:
            return no + "there is no day 0";
        case Rule::DaysInMonth: {
            if (fault.number < 1 || fault.number > 12) return "";
            const auto m = static_cast<std::size_t>(fault.number - 1);
            return no + std::string(kMonths[m]) + " has " + std::to_string(kDays[m]) + " days";
        }
        case Rule::NotLeapYear:
            return no + std::to_string(fault.number) + " is not a leap year";
        case Rule::YearOutside: {
            years = WithinTable(years);
            return "the year " + YearText(fault.number) + " is not between " +
                   std::to_string(years.first) + " and " + std::to_string(years.last);
        }
    }
    return "";
}

std::string RejectionReason(std::string_view text, YearRange years, std::string_view form) {
    return FaultReason(FindDateFault(text, years), years, form);
}
