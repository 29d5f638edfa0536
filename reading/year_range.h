#pragma once
// The years a birthdate may fall in.

struct YearRange {
    int first;
    int last;

    constexpr bool Contains(long year) const { return year >= first && year <= last; }

    friend constexpr bool operator==(const YearRange&, const YearRange&) = default;
};

// The years the entry rules accept unless told otherwise, and the partners a score is ranked
// among: the years the two-digit form writes.
inline constexpr YearRange kDefaultYears{1901, 1999};

// The wider range a reader may ask for, its years from 2000 on written with four digits.
inline constexpr YearRange kWideYears{1901, 2099};
