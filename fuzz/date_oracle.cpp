/*
 * Decides whether birthdate texts are acceptable and which message a pair of them earns. A text is
 * cut into month, day and year, read with strtol, then tested for its year range and finally
 * against the calendar. JudgeBoth applies this to two fields in a fixed order and takes the
 * single-text judge as a parameter, so the slash-only rules and the rules that also take ISO dates
 * share one ordering and one set of messages.
 */
#include "date_oracle.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <string>

namespace {

constexpr std::size_t kLongestText = 39;
constexpr std::string_view kAllowed = "0123456789 \t\n\v\f\r";
constexpr std::string_view kBlanks = " \t\n\v\f\r";
constexpr std::string_view kIsoShape = "dddd-dd-dd";
constexpr std::array<long, 12> kMonthLengths = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

constexpr std::string_view kBothFields = "Both fields must be filled in";
constexpr std::string_view kOwnIncorrect = "Your Birthdate Entry is incorrect";
constexpr std::string_view kPartnerIncorrect = "His/Her Birthdate Entry is incorrect";

bool AllAllowed(std::string_view part) {
    return std::all_of(part.begin(), part.end(),
                       [](char c) { return kAllowed.find(c) != std::string_view::npos; });
}

// The copy supplies the terminating NUL that strtol needs and a view lacks. Leading blanks are
// skipped and reading stops at the next one, so "1 2" gives 1; an empty or blank part gives 0,
// which no month, day or year accepts.
long ReadPart(std::string_view part) {
    const std::string copy(part);
    return std::strtol(copy.c_str(), nullptr, 10);
}

// Year 0 is no year of any range, but no date either: the text is incorrect, not out of range.
bool InRange(long year, OracleYears years) {
    return year == 0 || (year >= years.first && year <= years.last);
}

std::string YearRangeMessage(OracleYears years) {
    return "Specify a date that falls between the years " + std::to_string(years.first) + " and " +
           std::to_string(years.last);
}

bool IsDate(long month, long day, long year) {
    return year >= 1 && month >= 1 && month <= 12 && day >= 1 && day <= DaysInMonthOf(month, year);
}

// The ten characters of "YYYY-MM-DD" that make the whole of `text` but for blanks around
// them; empty for any other text.
std::string_view IsoPart(std::string_view text) {
    if (text.size() > kLongestText) return {};
    const auto first = text.find_first_not_of(kBlanks);
    if (first == std::string_view::npos) return {};
    // For two blanks, "1950-03-07" and one blank, the first and last other characters are at 2 and
    // 11, so 11 - 2 + 1 = 10 characters remain.
    const std::string_view iso = text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
    if (iso.size() != kIsoShape.size()) return {};
    for (std::size_t i = 0; i < iso.size(); ++i) {
        const bool digit = iso[i] >= '0' && iso[i] <= '9';
        if (kIsoShape[i] == 'd' ? !digit : iso[i] != '-') return {};
    }
    return iso;
}

OracleDate JudgeIsoDate(std::string_view iso, OracleYears years) {
    OracleDate date;
    date.year = ReadPart(iso.substr(0, 4));
    date.month = ReadPart(iso.substr(5, 2));
    date.day = ReadPart(iso.substr(8, 2));
    // Unlike the slash form, year 0 counts as out of range here. A date that passes neither test
    // keeps the default verdict, Incorrect, as 1950-02-30 does.
    if (date.year < years.first || date.year > years.last) {
        date.verdict = OracleVerdict::YearOutOfRange;
    } else if (IsDate(date.month, date.day, date.year)) {
        date.verdict = OracleVerdict::Accepted;
    }
    return date;
}

using DateJudge = OracleDate (*)(std::string_view, OracleYears);

// Both fields first, then the own text, then the partner's, each message from the first rule
// that fails.
OracleEntry JudgeBoth(std::string_view own, std::string_view partner, OracleYears years,
                      DateJudge judge) {
    OracleEntry entry;
    // Only a field of no characters counts as not filled in; one of blanks goes on and is judged
    // incorrect.
    if (own.empty() || partner.empty()) {
        entry.message = kBothFields;
        return entry;
    }
    entry.own = judge(own, years);
    if (entry.own.verdict == OracleVerdict::YearOutOfRange) entry.message = YearRangeMessage(years);
    if (entry.own.verdict == OracleVerdict::Incorrect) entry.message = kOwnIncorrect;
    // The partner's text is judged only once the own one is accepted, so with two bad fields the
    // message concerns the own date and entry.partner keeps its defaults.
    if (!entry.message.empty()) return entry;
    entry.partner = judge(partner, years);
    if (entry.partner.verdict == OracleVerdict::YearOutOfRange)
        entry.message = YearRangeMessage(years);
    if (entry.partner.verdict == OracleVerdict::Incorrect) entry.message = kPartnerIncorrect;
    return entry;
}

}  // namespace

long DaysInMonthOf(long month, long year) {
    // The plain rule of four agrees with the Gregorian calendar from 1901 to 2099, as 2000 is a
    // leap year; 1900 and 2100 would differ.
    const bool leap = year % 4 == 0;
    return kMonthLengths[static_cast<std::size_t>(month - 1)] + (month == 2 && leap ? 1 : 0);
}

OracleDate JudgeDateText(std::string_view text, OracleYears years) {
    OracleDate date;
    // The verdict starts as Incorrect, so each early return is a rejection. Exactly two slashes
    // also guarantee that both searches below find one.
    if (text.size() > kLongestText || std::count(text.begin(), text.end(), '/') != 2) return date;
    const auto first = text.find('/');
    const auto second = text.find('/', first + 1);
    const std::string_view month = text.substr(0, first);
    // In "3/7/50" the slashes are at 1 and 3, so the day starts at 2 and is 3 - 1 - 1 = 1
    // character long.
    const std::string_view day = text.substr(first + 1, second - first - 1);
    const std::string_view year = text.substr(second + 1);
    if (!AllAllowed(month) || !AllAllowed(day) || !AllAllowed(year)) return date;

    date.month = ReadPart(month);
    date.day = ReadPart(day);
    date.year = ReadPart(year);
    // Must come before the range test, or 50 would be out of range instead of 1950. Zero is left
    // alone, so "1/1/00" ends as Incorrect.
    if (date.year >= 1 && date.year <= 99) date.year += 1900;
    if (!InRange(date.year, years)) {
        date.verdict = OracleVerdict::YearOutOfRange;
    } else if (IsDate(date.month, date.day, date.year)) {
        date.verdict = OracleVerdict::Accepted;
    }
    return date;
}

OracleEntry JudgeEntry(std::string_view own, std::string_view partner, OracleYears years) {
    return JudgeBoth(own, partner, years, JudgeDateText);
}

OracleDate JudgeCommandLineText(std::string_view text, OracleYears years) {
    const std::string_view iso = IsoPart(text);
    return iso.empty() ? JudgeDateText(text, years) : JudgeIsoDate(iso, years);
}

OracleEntry JudgeCommandLineEntry(std::string_view own, std::string_view partner,
                                  OracleYears years) {
    return JudgeBoth(own, partner, years, JudgeCommandLineText);
}

std::string OracleYearsName(OracleYears years) {
    return std::to_string(years.first) + "-" + std::to_string(years.last);
}
