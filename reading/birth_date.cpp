#include "reading/birth_date.h"

#include <algorithm>

namespace {

// Any field value beyond this compares like it: a birthdate needs no more than four digits.
constexpr unsigned long kSaturation = 100000;

bool IsBlank(char c) {
    return c == ' ' || static_cast<unsigned char>(c - '\t') <= '\r' - '\t';
}

bool IsDigit(char c) {
    return static_cast<unsigned char>(c - '0') <= 9;
}

// Reads a field the way atol does, saturating instead of overflowing; gives where it stopped.
// A '/' or the NUL stops it like any other character that is not a digit.
const char* ReadField(const char* p, const char* end, long& value) {
    while (p < end && IsBlank(*p))
        ++p;
    bool negative = false;
    if (p < end && (*p == '+' || *p == '-')) negative = *p++ == '-';
    // Once past the saturation value a number stays there; the flag keeps the comparison off
    // the chain of multiplications.
    unsigned long v = 0;
    bool big = false;
    for (; p < end && IsDigit(*p); ++p) {
        v = v * 10 + static_cast<unsigned long>(*p - '0');
        big |= v > kSaturation;
    }
    const long magnitude = static_cast<long>(big ? kSaturation : v);
    value = negative ? -magnitude : magnitude;
    return p;
}

// From where a field's number ended to just after the '/' that ends the field; stays on the
// NUL (or the buffer's end) when there is no further '/'.
const char* NextField(const char* p, const char* end) {
    while (p < end && *p != '\0' && *p != '/')
        ++p;
    return p < end && *p == '/' ? p + 1 : p;
}

std::int16_t Clamp(long value, long low, long high) {
    return static_cast<std::int16_t>(std::clamp(value, low, high));
}

}  // namespace

BirthDate ParseBirthdate(const char (&buffer)[kBirthdateBufferSize]) {
    const char* const end = buffer + kBirthdateBufferSize;
    long fields[3] = {};
    const char* p = buffer;
    for (long& field : fields)
        p = NextField(ReadField(p, end, field), end);
    const long month = fields[0];
    const long day = fields[1];
    long year = fields[2];
    if (year > 0 && year < 100) year += 1900;

    // A validated text is already within these ranges; anything else is kept inside the
    // tables so the derivations never read outside them.
    return BirthDate{
        .Month = Clamp(month, 1, 12),
        .Day = Clamp(day, 1, 31),
        .Year = Clamp(year, 1900, 1999),
    };
}
