// The verdict lines under the compatibility scale, against the verdict table as printed.

#include <gtest/gtest.h>

#include "reading/verdict.h"
#include "tests/support/printed_verdicts.h"

namespace {

// 'x' and 'C' are neither 'c' nor 'i'.
constexpr char kYearMatches[] = {'\0', 'c', 'i', 'x', 'C'};

TEST(VerdictFor, EveryScoreAndLunarYearVerdictAsPrinted) {
    for (int score = -3; score <= 3; ++score) {
        for (const char yearMatch : kYearMatches) {
            const PrintedVerdict* printed = PrintedVerdictFor(score, yearMatch);
            // Fatal, because the expectations below read through the pointer: a pair with no
            // printed entry has to end the test here.
            ASSERT_NE(printed, nullptr) << score << " '" << yearMatch << "'";
            const VerdictLines lines = VerdictFor(score, yearMatch);
            EXPECT_EQ(lines.first, printed->first) << score << " '" << yearMatch << "'";
            EXPECT_EQ(lines.second, printed->second) << score << " '" << yearMatch << "'";
        }
    }
}

TEST(VerdictFor, YearMatchMattersOnlyAtMinusOne) {
    // Score -1 is left out, as the one score whose lines may depend on the year match. The lines
    // for '\0' are the baseline that 'c', 'i' and the unknown 'x' must equal.
    for (int score : {-3, -2, 0, 1, 2, 3}) {
        const VerdictLines plain = VerdictFor(score, '\0');
        for (char yearMatch : {'c', 'i', 'x'}) {
            const VerdictLines lines = VerdictFor(score, yearMatch);
            EXPECT_EQ(lines.first, plain.first) << score << " " << yearMatch;
            EXPECT_EQ(lines.second, plain.second) << score << " " << yearMatch;
        }
    }
}

TEST(VerdictFor, LinesFitTheirBuffers) {
    for (int score = -3; score <= 3; ++score) {
        for (char yearMatch : {'\0', 'c', 'i'}) {
            const VerdictLines lines = VerdictFor(score, yearMatch);
            // Only the first line has to hold text. The second may be empty, so it is checked for
            // length alone, and a line of exactly 46 characters still passes.
            EXPECT_FALSE(lines.first.empty());
            EXPECT_LE(lines.first.size(), 46u);
            EXPECT_LE(lines.second.size(), 46u);
        }
    }
}

}  // namespace
