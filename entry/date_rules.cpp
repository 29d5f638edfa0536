#include "entry/date_rules.h"

#include "entry/date_rules_scan.h"

using birth_date_scan::ScanBuffer;
using date_rules_scan::ScannedText;

EntryCheck CheckBirthdate(std::string_view text, EntryCheck incorrect) {
    ScanBuffer scan;
    birth_date_scan::Fill(scan, text.data(), text.size());
    return date_rules_scan::CheckOne(ScannedText{text, scan}, incorrect);
}

EntryCheck CheckBirthdates(std::string_view own, std::string_view partner) {
    ScanBuffer ownScan;
    ScanBuffer partnerScan;
    birth_date_scan::Fill(ownScan, own.data(), own.size());
    birth_date_scan::Fill(partnerScan, partner.data(), partner.size());
    return date_rules_scan::CheckBoth(ScannedText{own, ownScan}, ScannedText{partner, partnerScan});
}

std::string_view EntryMessage(EntryCheck check) {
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
            return "Specify a date that falls between the years 1901 and 1999";
    }
    return "";
}
