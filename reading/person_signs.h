#pragma once
// One person's four derived numbers: western sign, lunar animal, day number, birth number.

#include <cstdint>

#include "reading/birth_date.h"

struct PersonSigns {
    BirthDate Date;
    std::int16_t WesternSign = 0;  // 1 Aries .. 12 Pisces
    std::int16_t LunarAnimal = 0;  // 1 Tiger .. 12 Ox
    std::int16_t DayNumber = 0;    // 1..9, digital root of the day
    std::int16_t BirthNumber = 0;  // 1..9, digital root of MMDDYYYY

    friend bool operator==(const PersonSigns&, const PersonSigns&) = default;
};

// Expects a date that passed the entry rules (any date ParseBirthdate gives is safe).
PersonSigns DerivePersonSigns(const BirthDate& date);
