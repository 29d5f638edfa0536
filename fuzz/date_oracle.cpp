#include "date_oracle.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <string>

namespace {

constexpr std::size_t kLongestText = 39;
constexpr std::string_view kAllowed = "0123456789 \t\n\v\f\r";
constexpr std::string_view kBlanks = " \t\n\v\f\r";
constexpr std::array<long, 12> kMonthLengths = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

constexpr std::string_view kBothFields = "Both fields must be filled in";
constexpr std::string_view kOwnIncorrect = "Your Birthdate Entry is incorrect";
constexpr std::string_view kPartnerIncorrect = "His/Her Birthdate Entry is incorrect";
constexpr std::string_view kYearRange = "Specify a date that falls between the years 1901 and 1999";

bool AllAllowed(std::string_view part) {
    return std::all_of(part.begin(), part.end(),
                       [](char c) { return kAllowed.find(c) != std::string_view::npos; });
}

long ReadPart(std::string_view part) {
    const std::string copy(part);
    return std::strtol(copy.c_str(), nullptr, 10);
}

bool InRange(long year) {
    return year == 0 || (year >= 1901 && year <= 1999);
}

bool IsDate(long month, long day, long year) {
    return year >= 1 && month >= 1 && month <= 12 && day >= 1 && day <= DaysInMonthOf(month, year);
}

// The ten characters of "YYYY-MM-DD" inside `text`, or nothing.
std::string_view IsoPart(std::string_view text) {
    if (text.size() > kLongestText) return {};
    const auto first = text.find_first_not_of(kBlanks);
    if (first == std::string_view::npos) return {};
    const auto last = text.find_last_not_of(kBlanks);
    const std::string_view iso = text.substr(first, last - first + 1);
    if (iso.size() != 10) return {};
    for (std::size_t i = 0; i < iso.size(); ++i) {
        const bool wanted = i == 4 || i == 7 ? iso[i] == '-' : iso[i] >= '0' && iso[i] <= '9';
        if (!wanted) return {};
    }
    return iso;
}

using DateJudge = OracleDate (*)(std::string_view);

OracleEntry JudgeBoth(std::string_view own, std::string_view partner, DateJudge judge) {
    OracleEntry entry;
    if (own.empty() || partner.empty()) {
        entry.message = kBothFields;
        return entry;
    }
    entry.own = judge(own);
    if (entry.own.verdict == OracleVerdict::YearOutOfRange) entry.message = kYearRange;
    if (entry.own.verdict == OracleVerdict::Incorrect) entry.message = kOwnIncorrect;
    if (!entry.message.empty()) return entry;
    entry.partner = judge(partner);
    if (entry.partner.verdict == OracleVerdict::YearOutOfRange) entry.message = kYearRange;
    if (entry.partner.verdict == OracleVerdict::Incorrect) entry.message = kPartnerIncorrect;
    return entry;
}

}  // namespace

long DaysInMonthOf(long month, long year) {
    const bool leap = year % 4 == 0;
    return kMonthLengths[static_cast<std::size_t>(month - 1)] + (month == 2 && leap ? 1 : 0);
}

OracleDate JudgeDateText(std::string_view text) {
    OracleDate date;
    if (text.size() > kLongestText || std::count(text.begin(), text.end(), '/') != 2) return date;
    const auto first = text.find('/');
    const auto second = text.find('/', first + 1);
    const std::string_view month = text.substr(0, first);
    const std::string_view day = text.substr(first + 1, second - first - 1);
    const std::string_view year = text.substr(second + 1);
    if (!AllAllowed(month) || !AllAllowed(day) || !AllAllowed(year)) return date;

    date.month = ReadPart(month);
    date.day = ReadPart(day);
    date.year = ReadPart(year);
    if (date.year >= 1 && date.year <= 99) date.year += 1900;
    if (!InRange(date.year)) {
        date.verdict = OracleVerdict::YearOutOfRange;
    } else if (IsDate(date.month, date.day, date.year)) {
        date.verdict = OracleVerdict::Accepted;
    }
    return date;
}

OracleEntry JudgeEntry(std::string_view own, std::string_view partner) {
    return JudgeBoth(own, partner, JudgeDateText);
}

// An ISO year is the year its four digits say: no 19YY shorthand, and 0000 is a year too.
OracleDate JudgeCommandLineText(std::string_view text) {
    const std::string_view iso = IsoPart(text);
    if (iso.empty()) return JudgeDateText(text);
    OracleDate date;
    date.year = ReadPart(iso.substr(0, 4));
    date.month = ReadPart(iso.substr(5, 2));
    date.day = ReadPart(iso.substr(8, 2));
    if (date.year < 1901 || date.year > 1999) {
        date.verdict = OracleVerdict::YearOutOfRange;
    } else if (IsDate(date.month, date.day, date.year)) {
        date.verdict = OracleVerdict::Accepted;
    }
    return date;
}

OracleEntry JudgeCommandLineEntry(std::string_view own, std::string_view partner) {
    return JudgeBoth(own, partner, JudgeCommandLineText);
}
