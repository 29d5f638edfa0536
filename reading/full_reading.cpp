#include "reading/full_reading.h"

#include "entry/date_rules_scan.h"
#include "reading/birth_date_scan.h"
#include "reading/sign_derivation.h"

using birth_date_scan::ScanBuffer;
using date_rules_scan::ScannedText;

FullReading ReadBirthdates(std::string_view own, std::string_view partner) {
    // One copy of each text, followed by NULs, serves both the entry rules and the parse.
    ScanBuffer ownScan;
    ScanBuffer partnerScan;
    birth_date_scan::Fill(ownScan, own.data(), own.size());
    birth_date_scan::Fill(partnerScan, partner.data(), partner.size());

    FullReading reading;
    reading.check =
        date_rules_scan::CheckBoth(ScannedText{own, ownScan}, ScannedText{partner, partnerScan});
    if (reading.check != EntryCheck::Accepted) return reading;
    reading.person1 = sign_derivation::Derive(birth_date_scan::Parse(ownScan));
    reading.person2 = sign_derivation::Derive(birth_date_scan::Parse(partnerScan));
    ApplyPairRules(reading.person1, reading.person2, reading.result, &reading.trace);
    return reading;
}
