#include "reading/person_signs.h"

#include "reading/sign_derivation.h"

const std::array<LunarNewYear, 100> LunarNewYearTable = sign_derivation::kLunarNewYears;

PersonSigns DerivePersonSigns(const BirthDate& date) {
    return sign_derivation::Derive(date);
}
