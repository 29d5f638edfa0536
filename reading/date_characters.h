#pragma once
// The character classes that the parse and the entry rules share.

// The six white-space characters: space, tab, line feed, vertical tab, form feed, return.
inline bool IsDateBlank(char c) {
    return c == ' ' || static_cast<unsigned char>(c - '\t') <= '\r' - '\t';
}

inline bool IsDateDigit(char c) {
    return static_cast<unsigned char>(c - '0') <= 9;
}
