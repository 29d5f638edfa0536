#pragma once
// The usual batch line, two month/day/year dates of digits and '/' alone, told from any other
// and read a word of bytes at a time rather than a byte at a time.

#include <cstddef>
#include <string_view>

// The longest line read this way: two dates of ten characters, their comma and a CR, and room
// to spare.
inline constexpr std::size_t kLongestPlainLine = 24;

// How far from a line's start its bytes are looked at, past its end too; a reader may copy
// kPlainTextRoom bytes from the start of either text.
inline constexpr std::size_t kPlainTextRoom = 16;
inline constexpr std::size_t kPlainLineReach = kLongestPlainLine + kPlainTextRoom;

struct PlainLine {
    long own[3] = {0, 0, 0};  // month, day and year as their digits read, a year of 1-99 as typed
    long partner[3] = {0, 0, 0};
    // The two texts, in the line or in a copy of it held here, kPlainTextRoom bytes readable
    // from the start of each.
    std::string_view ownText;
    std::string_view partnerText;

    PlainLine() = default;
    PlainLine(const PlainLine&) = delete;
    PlainLine& operator=(const PlainLine&) = delete;

    char copy[kPlainLineReach];  // the line, when what follows it may not be read
};

// True when `line` (without its '\n') is at most kLongestPlainLine bytes: a date, a comma and a
// date, with at most a CR after them, each date three parts of one to four digits between two
// '/'. `readable` is how many bytes from the line's start may be read, the line's own
// included; with kPlainLineReach or more, the line is read where it stands.
bool ReadPlainLine(std::string_view line, std::size_t readable, PlainLine& plain);
