#include "reading/full_reading.h"

#include "reading/birth_date_scan.h"
#include "reading/sign_derivation.h"

namespace {

// The rules accepted the text, so it has at most 39 characters and fits with its NUL.
void DeriveFrom(std::string_view text, PersonSigns& signs) {
    birth_date_scan::ScanBuffer buffer;
    birth_date_scan::Fill(buffer, text.data(), text.size());
    signs = sign_derivation::Derive(birth_date_scan::Parse(buffer));
}

}  // namespace

FullReading ReadBirthdates(std::string_view own, std::string_view partner) {
    FullReading reading;
    reading.check = CheckBirthdates(own, partner);
    if (reading.check != EntryCheck::Accepted) return reading;
    DeriveFrom(own, reading.person1);
    DeriveFrom(partner, reading.person2);
    ApplyPairRules(reading.person1, reading.person2, reading.result, &reading.trace);
    return reading;
}
