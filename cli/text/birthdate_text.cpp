#include "cli/text/birthdate_text.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "reading/birth_date.h"
#include "reading/date_characters.h"
#include "reading/date_reasons.h"
#include "reading/date_rules.h"

namespace {

constexpr std::string_view kIsoPattern = "dddd-dd-dd";

// True when `text`, blanks around it aside, is "YYYY-MM-DD" and short enough for a field;
// `iso` then holds its ten characters. A month/day/year text fails at its first '-' test.
bool FindIso(std::string_view text, std::string_view& iso) {
    if (text.size() < kIsoPattern.size()) return false;
    std::size_t start = 0;
    while (start < text.size() && IsDateBlank(text[start]))
        ++start;
    if (text.size() - start < kIsoPattern.size() || text[start + 4] != '-' ||
        text[start + 7] != '-' || text.size() > kBirthdateBufferSize - 1) {
        return false;
    }
    iso = text.substr(start, kIsoPattern.size());
    for (std::size_t i = 0; i < kIsoPattern.size(); ++i) {
        if (kIsoPattern[i] == 'd' && !IsDateDigit(iso[i])) return false;
    }
    const std::string_view rest = text.substr(start + kIsoPattern.size());
    return std::all_of(rest.begin(), rest.end(), [](char c) { return IsDateBlank(c); });
}

constexpr std::string_view kForms =
    "write month/day/year, as in 05/21/94, or year-month-day, as in 1994-05-21";

// Why the rules reject one typed text; Rule::None when they accept it.
DateFault FaultOf(std::string_view typed, YearRange years) {
    const EngineBirthdate date(typed);
    if (date.YearBefore100()) {
        long year = 0;
        for (const char digit : date.Text().substr(6))
            year = year * 10 + DigitValue(digit);
        return {DateFault::Rule::YearOutside, 0, year};
    }
    return FindDateFault(date.Text(), years);
}

}  // namespace

EngineBirthdate::EngineBirthdate(std::string_view typed) : text_(typed) {
    std::string_view iso;
    if (!FindIso(typed, iso)) return;
    // YYYY-MM-DD to MM/DD/YYYY.
    std::memcpy(rewritten_, iso.data() + 5, 2);
    rewritten_[2] = '/';
    std::memcpy(rewritten_ + 3, iso.data() + 8, 2);
    rewritten_[5] = '/';
    std::memcpy(rewritten_ + 6, iso.data(), 4);
    text_ = std::string_view(rewritten_, sizeof rewritten_);
    yearBefore100_ = iso[0] == '0' && iso[1] == '0';
}

FullReading ReadCommandLineBirthdates(std::string_view own, std::string_view partner,
                                      YearRange years) {
    const EngineBirthdate ownDate(own);
    const EngineBirthdate partnerDate(partner);
    FullReading reading = ReadBirthdates(ownDate.Text(), partnerDate.Text(), years);
    if (reading.check == EntryCheck::BothFieldsRequired) return reading;
    // The engine read such a year as 19YY; whatever it found after the year, the year decides,
    // unless an own date that is incorrect already has.
    const bool partnerYearFirst = reading.check != EntryCheck::OwnIncorrect;
    if (ownDate.YearBefore100() || (partnerDate.YearBefore100() && partnerYearFirst)) {
        reading = FullReading();
        reading.check = EntryCheck::YearOutOfRange;
    }
    return reading;
}

bool ReadCommandLineBirthdate(std::string_view typed, YearRange years, BirthDate& date,
                              std::string& reason) {
    const EngineBirthdate engine(typed);
    if (!engine.YearBefore100() && CheckBirthdate(engine.Text(), EntryCheck::OwnIncorrect, &date,
                                                  years) == EntryCheck::Accepted) {
        return true;
    }
    reason = CommandLineReason(FaultOf(typed, years), years);
    return false;
}

RejectedFault FindRejection(std::string_view own, std::string_view partner, EntryCheck check,
                            YearRange years) {
    if (check == EntryCheck::BothFieldsRequired) {
        return {own.empty() ? own : partner, {DateFault::Rule::NoText}};
    }
    // The own text is judged first, as the rules judge it: the partner's is rejected only when
    // the own one is accepted.
    if (check == EntryCheck::PartnerIncorrect) return {partner, FaultOf(partner, years)};
    if (const DateFault fault = FaultOf(own, years); fault.rule != DateFault::Rule::None)
        return {own, fault};
    return {partner, FaultOf(partner, years)};
}

std::string CommandLineReason(const DateFault& fault, YearRange years) {
    return FaultReason(fault, years, kForms);
}

RejectedBirthdate RejectionOf(std::string_view own, std::string_view partner, EntryCheck check,
                              YearRange years) {
    const RejectedFault rejected = FindRejection(own, partner, check, years);
    return {rejected.typed, CommandLineReason(rejected.fault, years)};
}

std::string RejectionMessage(const RejectedBirthdate& rejected) {
    std::string text = "pairlore-cli: '";
    for (const char c : rejected.typed) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte >= 0x7f) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\x%02X", byte);
            text += escaped;
        } else {
            if (c == '\'' || c == '\\') text += '\\';
            text += c;
        }
    }
    return text + "': " + rejected.reason;
}
