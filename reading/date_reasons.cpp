#include "reading/date_reasons.h"

#include <algorithm>
#include <array>

#include "reading/birth_date.h"
#include "reading/date_characters.h"
#include "reading/lunar_new_year_table.h"

namespace {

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
    PartReader(std::string_view text, std::string_view form)
        : p_(text.data()), end_(p_ + text.size()), form_(form) {}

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
    // The reason the part just read does not end where it must: at a '/', or at the end.
    std::string Fault(bool slashNext) {
        if (p_ == end_) return slashNext ? "a '/' is missing; " + std::string(form_) : "";
        if (slashNext && *p_ == '/') {
            ++p_;
            return "";
        }
        if (*p_ == '/') return "one '/' too many; " + std::string(form_);
        return "a birthdate holds no " + CharName(*p_) + "; " + std::string(form_);
    }

  private:
    static std::string CharName(char c) {
        if (c == '\0') return "NUL character";
        if (static_cast<unsigned char>(c) < 0x20 || static_cast<unsigned char>(c) >= 0x7f)
            return "characters other than digits, blanks and '/'";
        std::string name(3, '\'');
        name[1] = c;
        return name;
    }

    const char* p_;
    const char* end_;
    std::string_view form_;
};

std::string CalendarReason(const Part& month, const Part& day, const Part& year, long fullYear) {
    if (!month.hasDigits) return "the month is missing";
    if (!day.hasDigits) return "the day is missing";
    if (!year.hasDigits) return "the year is missing";
    const std::string no = "no such date: ";
    if (month.number < 1 || month.number > 12)
        return no + "there is no month " + std::to_string(month.number);
    if (fullYear < 1) return no + "there is no year 0";
    if (day.number < 1) return no + "there is no day 0";
    const auto m = static_cast<std::size_t>(month.number - 1);
    if (day.number > kDays[m]) {
        return no + std::string(kMonths[m]) + " has " + std::to_string(kDays[m]) + " days";
    }
    if (month.number == 2 && day.number == 29 && fullYear % 4 != 0)
        return no + std::to_string(fullYear) + " is not a leap year";
    return "";
}

YearRange WithinTable(YearRange years) {
    return {std::max(years.first, kFirstTableYear), std::min(years.last, kLastTableYear)};
}

}  // namespace

std::string YearOutsideReason(std::string_view year, YearRange years) {
    years = WithinTable(years);
    return "the year " + std::string(year) + " is not between " + std::to_string(years.first) +
           " and " + std::to_string(years.last);
}

std::string RejectionReason(std::string_view text, YearRange years, std::string_view form) {
    if (text.empty()) return "no birthdate given";
    if (text.size() > kBirthdateBufferSize - 1) {
        return "longer than a birthdate can be (" + std::to_string(kBirthdateBufferSize - 1) +
               " characters)";
    }
    PartReader reader(text, form);
    const Part month = reader.Read();
    if (std::string fault = reader.Fault(true); !fault.empty()) return fault;
    const Part day = reader.Read();
    if (std::string fault = reader.Fault(true); !fault.empty()) return fault;
    const Part year = reader.Read();
    if (std::string fault = reader.Fault(false); !fault.empty()) return fault;
    const long fullYear = year.number >= 1 && year.number <= 99 ? year.number + 1900 : year.number;
    if (fullYear >= 100 && !WithinTable(years).Contains(fullYear))
        return YearOutsideReason(std::to_string(fullYear), years);
    return CalendarReason(month, day, year, fullYear);
}
