#pragma once
// The characters a birthdate text is read by, and its numbers' bound.

#include <algorithm>

// The six white-space characters: space, tab, line feed, vertical tab, form feed, return.
constexpr bool IsDateBlank(char c) {
    return c == ' ' || (c >= '\t' && c <= '\r');
}

constexpr bool IsDateDigit(char c) {
    return c >= '0' && c <= '9';
}

// Any number beyond this compares with every limit of the rules as its full value would: a
// birthdate needs no more than four digits.
inline constexpr long kDateNumberSaturation = 100000;

// A number read so far followed by one more digit, saturating instead of overflowing.
constexpr long WithDigit(long value, char digit) {
    return std::min(value * 10 + (digit - '0'), kDateNumberSaturation);
}
