#pragma once
// The verdicts under the compatibility scale, by score and lunar-year verdict, as the verdict
// table prints them, typed from it and not from the engine: what the engine, the result
// window, the command-line reader and the fuzzers' judges must all show.

#include <string_view>

// Which lunar-year verdicts a row is for: 'c', 'i', any other value, or any at all.
enum class PrintedYears { Any, Compatible, Incompatible, Other };

struct PrintedVerdict {
    int score;
    PrintedYears years;
    std::string_view first;
    std::string_view second;  // empty: one line
};

// clang-format off
inline constexpr PrintedVerdict kPrintedVerdicts[9] = {
    {-3, PrintedYears::Any,          "A Mismatch !",                     ""},
    {-2, PrintedYears::Any,          "Incompatible !",                   ""},
    {-1, PrintedYears::Compatible,   "Poor compatibility,",              "but still may have long lasting marriage."},
    {-1, PrintedYears::Incompatible, "Average compatibility, need more", "consideration and observation before marriage."},
    {-1, PrintedYears::Other,        "Poor Compatibility !",             ""},
    { 0, PrintedYears::Any,          "Average",                          ""},
    {+1, PrintedYears::Any,          "Compatible !",                     ""},
    {+2, PrintedYears::Any,          "Good Compatibility !",             ""},
    {+3, PrintedYears::Any,          "An Excellent Match !!!",           ""},
};
// clang-format on

constexpr bool AppliesTo(PrintedYears years, char yearMatch) {
    switch (years) {
        case PrintedYears::Any:
            return true;
        case PrintedYears::Compatible:
            return yearMatch == 'c';
        case PrintedYears::Incompatible:
            return yearMatch == 'i';
        case PrintedYears::Other:
            return yearMatch != 'c' && yearMatch != 'i';
    }
    return false;
}

// The row for a score of -3..+3 and a lunar-year verdict; nullptr for a score off the scale.
constexpr const PrintedVerdict* PrintedVerdictFor(int score, char yearMatch) {
    for (const PrintedVerdict& row : kPrintedVerdicts) {
        if (row.score == score && AppliesTo(row.years, yearMatch)) return &row;
    }
    return nullptr;
}
