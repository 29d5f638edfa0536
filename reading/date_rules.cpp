#include "reading/date_rules.h"

#include <array>
#include <cstdint>
#include <string>
#include <utility>

#include "reading/calendar.h"

namespace {

using Rule = DateFault::Rule;

std::string YearOutOfRangeMessage(YearRange years) {
    years = ReadableYears(years);
    return "Specify a date that falls between the years " + std::to_string(years.first) + " and " +
           std::to_string(years.last);
}

// What the rules on a text's numbers look at.
struct Judged {
    long month, day, year;
    bool inYear;  // a month 1 to 12
    YearRange readable;
};

// Each rule on the numbers, true when the numbers break it, in the order they are applied:
// the first broken is the fault, and `number` what its words name.
struct NumberRule {
    Rule rule;
    bool (*broken)(const Judged&);
    long (*number)(const Judged&);
};

constexpr long Nothing(const Judged&) {
    return 0;
}
constexpr long Month(const Judged& j) {
    return j.month;
}
constexpr long Year(const Judged& j) {
    return j.year;
}

constexpr std::array<NumberRule, 6> kNumberRules = {{
    {Rule::YearOutside,
     // A year of 0 is no year at all rather than one outside the range.
     [](const Judged& j) -> bool {
         const bool within = (j.year >= j.readable.first) & (j.year <= j.readable.last);
         return (j.year != 0) & !within;
     },
     Year},
    {Rule::NoSuchMonth, [](const Judged& j) -> bool { return !j.inYear; }, Month},
    {Rule::YearZero, [](const Judged& j) -> bool { return j.year < 1; }, Nothing},
    {Rule::DayZero, [](const Judged& j) -> bool { return j.day < 1; }, Nothing},
    {Rule::DaysInMonth,
     [](const Judged& j) -> bool { return j.day > DaysInMonth(j.inYear ? j.month : 1); }, Month},
    {Rule::NotLeapYear,
     [](const Judged& j) -> bool { return (j.month == 2) & (j.day == 29) & !IsLeapYear(j.year); },
     Year},
}};

// Whether the numbers keep every rule, each worked out whatever the others give, so that a date
// that passes takes no branch: which rule fails follows no pattern from one line of a batch to
// the next (a tenth of a varied batch's time).
bool KeepsEveryRule(const Judged& j) {
    return [&j]<std::size_t... rule>(std::index_sequence<rule...>) {
        return (!kNumberRules[rule].broken(j) & ...);
    }
    (std::make_index_sequence<kNumberRules.size()>{});
}

Judged JudgedOf(const DateNumbers& numbers, YearRange years) {
    const long month = numbers.month;
    return {month, numbers.day, numbers.year, month >= 1 && month <= 12, ReadableYears(years)};
}

// Apart, so that the numbers of a date that passes are never stored for it.
[[gnu::noinline]] DateFault FirstBroken(const DateNumbers& numbers, YearRange years) {
    const Judged j = JudgedOf(numbers, years);
    for (const NumberRule& rule : kNumberRules) {
        if (rule.broken(j)) return {rule.rule, 0, rule.number(j)};
    }
    return {};
}

EntryCheck CheckFor(const DateFault& fault, EntryCheck incorrect) {
    if (fault.rule == Rule::None) return EntryCheck::Accepted;
    return fault.rule == Rule::YearOutside ? EntryCheck::YearOutOfRange : incorrect;
}

}  // namespace

DateFault DateNumbersFault(const DateNumbers& numbers, YearRange years, BirthDate* date) {
    if (!KeepsEveryRule(JudgedOf(numbers, years))) return FirstBroken(numbers, years);
    if (date) {
        *date = {static_cast<std::int16_t>(numbers.month), static_cast<std::int16_t>(numbers.day),
                 static_cast<std::int16_t>(numbers.year)};
    }
    return {};
}

DateFault CheckBirthdate(std::string_view text, BirthDate* date, YearRange years, DateForms forms) {
    const DateTextReading reading = ReadDateText(text, forms);
    if (reading.readFault.rule != Rule::None) return reading.readFault;
    if (reading.missingPart != Rule::None) {
        // The year is judged before a part is found missing.
        const DateFault fault = DateNumbersFault(reading.numbers, years);
        return fault.rule == Rule::YearOutside ? fault : DateFault{reading.missingPart};
    }
    return DateNumbersFault(reading.numbers, years, date);
}

EntryCheck OwnCheck(const DateFault& fault) {
    return CheckFor(fault, EntryCheck::OwnIncorrect);
}

EntryCheck PartnerCheck(const DateFault& fault) {
    return CheckFor(fault, EntryCheck::PartnerIncorrect);
}

EntryCheck CheckBirthdates(std::string_view own, std::string_view partner, BirthDate* ownDate,
                           BirthDate* partnerDate, YearRange years, DateForms forms) {
    if (own.empty() || partner.empty()) return EntryCheck::BothFieldsRequired;
    const EntryCheck ownCheck = OwnCheck(CheckBirthdate(own, ownDate, years, forms));
    if (ownCheck != EntryCheck::Accepted) return ownCheck;
    return PartnerCheck(CheckBirthdate(partner, partnerDate, years, forms));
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
