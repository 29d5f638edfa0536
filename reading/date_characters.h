#pragma once
// What the parse and the entry rules share: the character classes and a bounded text.

#include <algorithm>
#include <cstddef>
#include <cstdint>

// The six white-space characters: space, tab, line feed, vertical tab, form feed, return.
constexpr bool IsDateBlank(char c) {
    return c == ' ' || static_cast<unsigned char>(c - '\t') <= '\r' - '\t';
}

// What a digit is worth; any other character is worth more than 9.
constexpr unsigned DigitValue(char c) {
    return static_cast<unsigned char>(c - '0');
}

constexpr bool IsDateDigit(char c) {
    return DigitValue(c) <= 9;
}

// Characters from `p` up to `end`; past the end it reads as NUL, so a scan stops there as it
// does at a terminating NUL, and nothing beyond `end` is ever read.
struct DateText {
    const char* p;
    const char* end;

    char Peek() const { return p < end ? *p : '\0'; }
    void Next() { ++p; }
};

// Any number beyond this compares with every limit of the rules as its full value would: a
// birthdate needs no more than four digits.
inline constexpr long kDateNumberSaturation = 100000;

// A number read so far followed by one more digit (its value), saturating instead of
// overflowing.
inline long WithDigit(long value, unsigned digit) {
    return std::min(value * 10 + digit, kDateNumberSaturation);
}

// Reads the digits at `text` as one number, saturating instead of overflowing, and leaves
// `text` on the first character that is not a digit.
inline long ReadDigits(DateText& text) {
    long value = 0;
    for (unsigned digit = DigitValue(text.Peek()); digit <= 9; digit = DigitValue(text.Peek())) {
        value = WithDigit(value, digit);
        text.Next();
    }
    return value;
}
