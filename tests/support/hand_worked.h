#pragma once
// Six readings worked through by hand with every step of the rules: what the engine, the
// programs that show it and the fuzzers' own reading of the rules must all give. A verdict is
// 'c', 'i', or '\0' for none.

#include <ostream>

struct HandWorked {
    const char* own;
    const char* partner;
    int sign1, sign2;
    char signVerdict;
    int animal1, animal2;
    int animalChange;
    int day1, day2;
    int a, b;
    int running;
    int birth1, birth2;
    char grade;
    int tally;
    int penalty;
    int score;
    char yearMatch;
    const char* verdict1;
    const char* verdict2;  // empty: one line
};

inline std::ostream& operator<<(std::ostream& out, const HandWorked& w) {
    return out << w.own << " with " << w.partner;
}

// clang-format off
inline constexpr HandWorked kHandWorked[] = {
    // own        partner     signs      verdict  animals rule 2  days  A   B  run births grade tally pen score YearMatch
    {"05/21/94", "01/15/60",  3, 10, 'i',    9, 10,  0,   3, 6, +1, +1, +2,  4, 5, 'c', -1,  0, +1, '\0',
     "Compatible !", ""},
    {"04/02/58", "03/10/06",  1, 12, '\0',   9,  5, +1,   2, 1, +1, +1, +3,  2, 2, 'a',  0,  0, +3, 'c',
     "An Excellent Match !!!", ""},
    {"10/26/49", "11/13/67",  8,  8, '\0',  12,  6, -1,   8, 4, -1, -1, -3,  5, 2, 'd',  0,  0, -3, 'i',
     "A Mismatch !", ""},
    {"11/20/27", "07/11/42",  8,  4, 'c',    2,  5, -1,   2, 2, +1, -1, -1,  5, 7, 'd', +1, -1, -1, 'i',
     "Average compatibility, need more", "consideration and observation before marriage."},
    {"10/10/56", "08/30/83",  7,  6, '\0',   7, 10, -1,   1, 3, +1,  0,  0,  5, 5, 'd', +2,  0, +2, 'i',
     "Good Compatibility !", ""},
    {"01/20/98", "07/04/76", 11,  4, 'i',   12,  3, -1,   2, 4, +1,  0,  0,  3, 7, 'b',  0,  0,  0, 'i',
     "Average", ""},
};
// clang-format on
