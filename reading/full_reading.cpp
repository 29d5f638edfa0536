#include "reading/full_reading.h"

FullReading ReadBirthdates(std::string_view own, std::string_view partner, YearRange years,
                           DateForms forms) {
    FullReading reading;
    BirthDate ownDate, partnerDate;
    reading.check = CheckBirthdates(own, partner, &ownDate, &partnerDate, years, forms);
    if (reading.check != EntryCheck::Accepted) return reading;
    reading.person1 = DerivePersonSigns(ownDate);
    reading.person2 = DerivePersonSigns(partnerDate);
    ApplyPairRules(reading.person1, reading.person2, reading.result, &reading.trace);
    return reading;
}
