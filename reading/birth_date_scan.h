#pragma once
// The parse of a birthdate text, inline so that a whole reading compiles into one piece.

#include <algorithm>
#include <cstring>

#include "reading/birth_date.h"
#include "reading/date_characters.h"

namespace birth_date_scan {

// The text followed by NULs, so that every scan stops at a NUL without a bound check.
inline constexpr std::size_t kScanSize = kBirthdateBufferSize + 8;
using ScanBuffer = char[kScanSize];

// Any field value beyond this compares like it: a birthdate needs no more than four digits.
inline constexpr std::uint64_t kSaturation = 100000;

// Reads a field the way atol does, saturating instead of overflowing; gives where it stopped.
// A '/' or the NUL stops it like any other character that is not a digit.
inline const char* ReadField(const char* p, long& value) {
    while (IsDateBlank(*p))
        ++p;
    const bool negative = *p == '-';
    p += *p == '+' || *p == '-';
    // Once past the saturation value a number stays there; the flag keeps the comparison off
    // the chain of multiplications.
    std::uint64_t v = 0;
    bool big = false;
    for (; IsDateDigit(*p); ++p) {
        v = v * 10 + static_cast<std::uint64_t>(*p - '0');
        big |= v > kSaturation;
    }
    const long magnitude = static_cast<long>(big ? kSaturation : v);
    value = negative ? -magnitude : magnitude;
    return p;
}

// From where a field's number ended to just after the '/' that ends the field; stays on the
// NUL when there is no further '/'.
inline const char* NextField(const char* p) {
    while (*p != '\0' && *p != '/')
        ++p;
    return p + (*p == '/');
}

inline std::int16_t Clamp(long value, long low, long high) {
    return static_cast<std::int16_t>(std::clamp(value, low, high));
}

// `text` holds a NUL at or before index kBirthdateBufferSize.
inline BirthDate Parse(const char* text) {
    long month = 0;
    long day = 0;
    long year = 0;
    const char* p = NextField(ReadField(text, month));
    ReadField(NextField(ReadField(p, day)), year);
    if (year > 0 && year < 100) year += 1900;

    // A validated text is already within these ranges; anything else is kept inside the
    // tables so the derivations never read outside them.
    return BirthDate{
        .Month = Clamp(month, 1, 12),
        .Day = Clamp(day, 1, 31),
        .Year = Clamp(year, 1900, 1999),
    };
}

// At most the first 39 characters of `text`, then a NUL. The scans never read past the first
// NUL, so the rest of the buffer needs no filling.
inline void Fill(ScanBuffer& buffer, const char* text, std::size_t size) {
    const std::size_t n = std::min(size, kBirthdateBufferSize - 1);
    std::memcpy(buffer, text, n);
    buffer[n] = '\0';
}

}  // namespace birth_date_scan
