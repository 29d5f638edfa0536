#include "entry/date_rules.h"

#include "entry/date_rules_scan.h"

EntryCheck CheckBirthdate(std::string_view text, EntryCheck incorrect) {
    return date_rules_scan::CheckOne(text, incorrect);
}

EntryCheck CheckBirthdates(std::string_view own, std::string_view partner) {
    return date_rules_scan::CheckBoth(own, partner);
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
