#include "verdict_oracle.h"

#include "fuzz_check.h"

namespace {

// Which lunar-year verdicts a row is for: 'c', 'i', any other value, or any at all.
enum class For { Any, Compatible, Incompatible, Other };

struct VerdictRow {
    int score;
    For yearMatch;
    std::string_view first;
    std::string_view second;  // empty: none
};

constexpr VerdictRow kVerdicts[] = {
    {-3, For::Any, "A Mismatch !", ""},
    {-2, For::Any, "Incompatible !", ""},
    {-1, For::Compatible, "Poor compatibility,", "but still may have long lasting marriage."},
    {-1, For::Incompatible, "Average compatibility, need more",
     "consideration and observation before marriage."},
    {-1, For::Other, "Poor Compatibility !", ""},
    {0, For::Any, "Average", ""},
    {+1, For::Any, "Compatible !", ""},
    {+2, For::Any, "Good Compatibility !", ""},
    {+3, For::Any, "An Excellent Match !!!", ""},
};

bool Fits(For rowFor, char yearMatch) {
    switch (rowFor) {
        case For::Any:
            return true;
        case For::Compatible:
            return yearMatch == 'c';
        case For::Incompatible:
            return yearMatch == 'i';
        case For::Other:
            return yearMatch != 'c' && yearMatch != 'i';
    }
    return false;
}

}  // namespace

std::vector<std::string_view> OracleVerdictLines(int score, char yearMatch) {
    for (const VerdictRow& row : kVerdicts) {
        if (row.score != score || !Fits(row.yearMatch, yearMatch)) continue;
        if (row.second.empty()) return {row.first};
        return {row.first, row.second};
    }
    FuzzFailure("a score the verdict table covers", __FILE__, __LINE__);
}
