#include "reading/full_reading.h"

#include "entry/date_rules_scan.h"
#include "reading/birth_date_scan.h"
#include "reading/sign_derivation.h"

namespace {

// The rules accepted the text, so it holds at most 39 characters, as a field's buffer would.
PersonSigns SignsOf(std::string_view text) {
    return sign_derivation::Derive(
        birth_date_scan::Parse(DateText{text.data(), text.data() + text.size()}));
}

}  // namespace

FullReading ReadBirthdates(std::string_view own, std::string_view partner) {
    FullReading reading;
    reading.check = date_rules_scan::CheckBoth(own, partner);
    if (reading.check != EntryCheck::Accepted) return reading;
    reading.person1 = SignsOf(own);
    reading.person2 = SignsOf(partner);
    ApplyPairRules(reading.person1, reading.person2, reading.result, &reading.trace);
    return reading;
}
