#include "reading/birth_date.h"

#include <algorithm>
#include <cstring>

namespace {

// Any field value beyond this compares like it: a birthdate needs no more than four digits.
constexpr long kSaturation = 100000;

bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

// Reads [p, end) the way atol does, saturating instead of overflowing.
long ReadField(const char* p, const char* end) {
    while (p < end && IsBlank(*p))
        ++p;
    bool negative = false;
    if (p < end && (*p == '+' || *p == '-')) negative = *p++ == '-';
    long value = 0;
    for (; p < end && *p >= '0' && *p <= '9'; ++p) {
        value = std::min(value * 10 + (*p - '0'), kSaturation);
    }
    return negative ? -value : value;
}

const char* NextSlash(const char* p, const char* end) {
    const char* slash = std::find(p, end, '/');
    return slash;
}

std::int16_t Clamp(long value, long low, long high) {
    return static_cast<std::int16_t>(std::clamp(value, low, high));
}

}  // namespace

BirthDate ParseBirthdate(const char (&buffer)[kBirthdateBufferSize]) {
    const char* end = buffer + strnlen(buffer, kBirthdateBufferSize);
    const char* slash1 = NextSlash(buffer, end);
    const char* day = slash1 < end ? slash1 + 1 : end;
    const char* slash2 = NextSlash(day, end);
    const char* year = slash2 < end ? slash2 + 1 : end;

    long y = ReadField(year, end);
    if (y > 0 && y < 100) y += 1900;

    // A validated text is already within these ranges; anything else is kept inside the
    // tables so the derivations never read outside them.
    return BirthDate{
        .Month = Clamp(ReadField(buffer, slash1), 1, 12),
        .Day = Clamp(ReadField(day, slash2), 1, 31),
        .Year = Clamp(y, 1900, 1999),
    };
}
