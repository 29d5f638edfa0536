#pragma once
// The verdicts in words: the one the result dialog shows under its scale, by score and
// lunar-year verdict, and the name of a sign or lunar-year verdict.

#include <string>
#include <string_view>

struct VerdictLines {
    std::string_view first;
    std::string_view second;  // empty for the one-line verdicts
};

// Scores outside -3..+3 never come from a reading; they get the nearest end's verdict.
VerdictLines VerdictFor(int score, char yearMatch);

// The verdict as one sentence: both lines joined by a blank.
std::string VerdictSentence(int score, char yearMatch);

// "compatible" for kCompatible, "incompatible" for kIncompatible, empty for no verdict.
std::string_view VerdictName(char verdict);
