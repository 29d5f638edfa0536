/*
 * Turns a score and year verdict into the printed lines, leaving out the second line when the row
 * has none.
 */
#include "verdict_oracle.h"

#include "fuzz_check.h"
#include "tests/support/printed_verdicts.h"

std::vector<std::string_view> OracleVerdictLines(int score, char yearMatch) {
    const PrintedVerdict* row = PrintedVerdictFor(score, yearMatch);
    if (row == nullptr) FuzzFailure("a score the verdict table covers", __FILE__, __LINE__);
    if (row->second.empty()) return {row->first};
    return {row->first, row->second};
}
