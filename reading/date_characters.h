#pragma once
// What the parse and the entry rules share: the character classes and a bounded text.

#include <cstddef>

// The six white-space characters: space, tab, line feed, vertical tab, form feed, return.
inline bool IsDateBlank(char c) {
    return c == ' ' || static_cast<unsigned char>(c - '\t') <= '\r' - '\t';
}

inline bool IsDateDigit(char c) {
    return static_cast<unsigned char>(c - '0') <= 9;
}

// Characters from `p` up to `end`; past the end it reads as NUL, so a scan stops there as it
// does at a terminating NUL, and nothing beyond `end` is ever read.
struct DateText {
    const char* p;
    const char* end;

    char Peek() const { return p < end ? *p : '\0'; }
    void Next() { ++p; }
    bool AtEnd() const { return p == end; }
};
