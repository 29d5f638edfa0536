#pragma once
// The usual batch line told from any other and read sixteen bytes at a time rather than a byte
// at a time: short, of printable ASCII with no quote or backslash, so that CSV splits it at its
// commas and JSON takes its texts as they are.

#include <cstddef>
#include <string_view>

#include "reading/date_text.h"

// The longest line read this way: two dates of ten characters and their comma, and room to
// spare, as for a name and a birthdate.
inline constexpr std::size_t kLongestPlainLine = 32;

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
    // Whether each text is a date of the usual shapes, month/day/year with a month and a day of
    // one or two digits and a year of one to four, or year-month-day of a year from 0100 on,
    // digits and separators alone; if so its numbers, exactly as ReadDateText gives them for
    // the command line's forms, which then finds no fault in reading it. Any other text is
    // ReadDateText's to read.
    bool ownDate = false;
    bool partnerDate = false;
    DateNumbers own;
    DateNumbers partner;

    PlainLine() = default;
    PlainLine(const PlainLine&) = delete;
    PlainLine& operator=(const PlainLine&) = delete;

    char copy[kPlainLineReach];  // the line, when what follows it may not be read
};

// True when `line` (as the line source gives it, without its line end) is at most
// kLongestPlainLine bytes of printable ASCII other than the quote and the backslash.
// `readable` is how many bytes from the line's start may be read, the line's own included; with
// kPlainLineReach or more, the line is read where it stands. Without `firstIsDate` the first
// text, a name, is not read as a date.
bool ReadPlainLine(std::string_view line, std::size_t readable, PlainLine& plain,
                   bool firstIsDate = true);

// The same, a byte at a time, as where there is nothing faster; the tests hold the two forms to
// each other on a machine that has the faster one.
bool ReadPlainLineBytewise(std::string_view line, std::size_t readable, PlainLine& plain,
                           bool firstIsDate = true);
