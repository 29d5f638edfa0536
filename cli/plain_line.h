#pragma once
// The usual batch line told from any other and read sixteen bytes at a time rather than a byte
// at a time: short, of printable ASCII with no quote or backslash, so that CSV splits it at its
// commas and JSON takes its texts as they are.

#include <cstddef>
#include <string_view>

// The longest line read this way: two dates of ten characters, their comma and a CR, and room
// to spare.
inline constexpr std::size_t kLongestPlainLine = 24;

// How far from a line's start its bytes are looked at, past its end too; a reader may copy
// kPlainTextRoom bytes, as many as the longest text, from the start of either text.
inline constexpr std::size_t kPlainTextRoom = kLongestPlainLine;
inline constexpr std::size_t kPlainLineReach = kLongestPlainLine + kPlainTextRoom;

struct PlainLine {
    int fields = 0;  // how many fields the line holds: 1, 2, or 3 for more than two
    // With two fields, the texts, in the line or in a copy of it held here, kPlainTextRoom bytes
    // readable from the start of each.
    std::string_view ownText;
    std::string_view partnerText;
    // Both texts month/day/year dates, of a month and a day of one or two digits and a year of
    // one to four: their parts' numbers as the digits read (a year of 1-99 as typed).
    bool dates = false;
    long own[3] = {0, 0, 0};
    long partner[3] = {0, 0, 0};

    PlainLine() = default;
    PlainLine(const PlainLine&) = delete;
    PlainLine& operator=(const PlainLine&) = delete;

    char copy[kPlainLineReach];  // the line, when what follows it may not be read
};

// True when `line` (without its '\n') is at most kLongestPlainLine bytes of printable ASCII
// other than the quote and the backslash, with at most a CR after them, which CSV drops.
// `readable` is how many bytes from the line's start may be read, the line's own included; with
// kPlainLineReach or more, the line is read where it stands.
bool ReadPlainLine(std::string_view line, std::size_t readable, PlainLine& plain);
