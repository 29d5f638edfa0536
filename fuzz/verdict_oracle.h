#pragma once
// The verdict lines under the result scale, from the verdict table as printed
// (tests/support).

#include <string_view>
#include <vector>

// One or two lines for a score of -3..+3 and a lunar-year verdict ('c', 'i' or anything else).
std::vector<std::string_view> OracleVerdictLines(int score, char yearMatch);
