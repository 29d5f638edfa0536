#pragma once
// The worked reading of 05/21/94 with 01/15/60, typed as a reader should see it; its rank
// among the partners of 1901-1999 is counted again by walking the calendar
// (tests/engine/worked_readings_test.cpp).

#include <string_view>

inline constexpr std::string_view kWorkedGeminiWithCapricorn =
    "You, born 1994-05-21: sun sign Gemini, year of the Dog, day number 3,\n"
    "  birth number 4.\n"
    "Your partner, born 1960-01-15: sun sign Capricorn, year of the Pig,\n"
    "  day number 6, birth number 5.\n"
    "(A day number adds up the digits of the day, a birth number all eight digits\n"
    " of the date, until one digit is left.)\n"
    "\n"
    "The five rules, in order, from a score of 0:\n"
    "1. Sun signs: Gemini and Capricorn are incompatible. No change yet: this\n"
    "   chooses the column of the tally in rule 5.\n"
    "2. Lunar years: Dog and Pig have no rule: 0. Score 0.\n"
    "3. Day numbers: your day number 3 suits your partner's month and day\n"
    "   number: +1. Your partner's day number 6 suits your month and day\n"
    "   number: +1. Score +2.\n"
    "4. Birth numbers: 4 and 5 give grade c (a is the best, d the weakest). No\n"
    "   change yet: this chooses the row of the tally.\n"
    "5. Tally: at a score of +2 with grade c and incompatible sun signs: -1.\n"
    "   Score +1.\n"
    "\n"
    "Score: +1 on the scale from -3 to +3.\n"
    "Of all 36159 partner birthdates from 1901-01-01 to 1999-12-31, 43.1% (15594)\n"
    "score lower and 18.7% (6752) the same.\n"
    "Verdict: Compatible !\n";
