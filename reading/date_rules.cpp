#include "reading/date_rules.h"

#include <cstdint>
#include <string>

#include "reading/calendar.h"

namespace {

using Rule = DateFault::Rule;

std::string YearOutOfRangeMessage(YearRange years) {
    years = ReadableYears(years);
    return "Specify a date that falls between the years " + std::to_string(years.first) + " and " +
           std::to_string(years.last);
}

EntryCheck CheckFor(const DateFault& fault, EntryCheck incorrect) {
    if (fault.rule == Rule::None) return EntryCheck::Accepted;
    return fault.rule == Rule::YearOutside ? EntryCheck::YearOutOfRange : incorrect;
}

}  // namespace

DateFault DateNumbersFault(const DateNumbers& numbers, YearRange years, BirthDate* date) {
    const long month = numbers.month, day = numbers.day, year = numbers.year;
    // A year of 0 is no year at all rather than one outside the range.
    if (year != 0 && !ReadableYears(years).Contains(year)) return {Rule::YearOutside, 0, year};
    if (month < 1 || month > 12) return {Rule::NoSuchMonth, 0, month};
    if (year < 1) return {Rule::YearZero};
    if (day < 1) return {Rule::DayZero};
    if (day > DaysInMonth(month)) return {Rule::DaysInMonth, 0, month};
    if (month == 2 && day == 29 && !IsLeapYear(year)) return {Rule::NotLeapYear, 0, year};
    if (date) {
        *date = {static_cast<std::int16_t>(month), static_cast<std::int16_t>(day),
                 static_cast<std::int16_t>(year)};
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
