#pragma once
// The years a birthdate may fall in.

struct YearRange {
    int first;
    int last;

    constexpr bool Contains(long year) const { return year >= first && year <= last; }
};

// The years the entry rules accept, and the partners a score is ranked among.
inline constexpr YearRange kAcceptedYears{1901, 1999};
