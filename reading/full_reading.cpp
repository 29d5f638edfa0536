#include "reading/full_reading.h"

#include <algorithm>

namespace {

// The rules accepted the text, so it has at most 39 characters and fits with its NUL.
PersonSigns SignsOf(std::string_view text) {
    BirthdateBuffer buffer{};
    std::copy_n(text.begin(), std::min(text.size(), kBirthdateBufferSize - 1), buffer);
    return DerivePersonSigns(ParseBirthdate(buffer));
}

}  // namespace

FullReading ReadBirthdates(std::string_view own, std::string_view partner) {
    FullReading reading;
    reading.check = CheckBirthdates(own, partner);
    if (reading.check != EntryCheck::Accepted) return reading;
    reading.person1 = SignsOf(own);
    reading.person2 = SignsOf(partner);
    ApplyPairRules(reading.person1, reading.person2, reading.result, &reading.trace);
    return reading;
}
