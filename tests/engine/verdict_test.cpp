// The verdict lines under the compatibility scale.

#include <gtest/gtest.h>

#include "reading/verdict.h"

namespace {

struct Verdict {
    int score;
    char yearMatch;
    std::string_view first;
    std::string_view second;
};

void PrintTo(const Verdict& v, std::ostream* os) {
    *os << v.score << ' ' << v.first;
}

class VerdictLines : public testing::TestWithParam<Verdict> {};

TEST_P(VerdictLines, ExactTexts) {
    const ::VerdictLines lines = VerdictFor(GetParam().score, GetParam().yearMatch);
    EXPECT_EQ(lines.first, GetParam().first);
    EXPECT_EQ(lines.second, GetParam().second);
}

INSTANTIATE_TEST_SUITE_P(
    EveryScore, VerdictLines,
    testing::Values(
        Verdict{-3, '\0', "A Mismatch !", ""}, Verdict{-2, '\0', "Incompatible !", ""},
        Verdict{-1, 'c', "Poor compatibility,", "but still may have long lasting marriage."},
        Verdict{-1, 'i', "Average compatibility, need more",
                "consideration and observation before marriage."},
        Verdict{-1, '\0', "Poor Compatibility !", ""}, Verdict{-1, 'x', "Poor Compatibility !", ""},
        Verdict{-1, 'C', "Poor Compatibility !", ""}, Verdict{0, '\0', "Average", ""},
        Verdict{1, '\0', "Compatible !", ""}, Verdict{2, '\0', "Good Compatibility !", ""},
        Verdict{3, '\0', "An Excellent Match !!!", ""}));

TEST(VerdictFor, YearMatchMattersOnlyAtMinusOne) {
    for (int score : {-3, -2, 0, 1, 2, 3}) {
        const ::VerdictLines plain = VerdictFor(score, '\0');
        for (char yearMatch : {'c', 'i', 'x'}) {
            const ::VerdictLines lines = VerdictFor(score, yearMatch);
            EXPECT_EQ(lines.first, plain.first) << score << " " << yearMatch;
            EXPECT_EQ(lines.second, plain.second) << score << " " << yearMatch;
        }
    }
}

TEST(VerdictFor, LinesFitTheirBuffers) {
    for (int score = -3; score <= 3; ++score) {
        for (char yearMatch : {'\0', 'c', 'i'}) {
            const ::VerdictLines lines = VerdictFor(score, yearMatch);
            EXPECT_FALSE(lines.first.empty());
            EXPECT_LE(lines.first.size(), 46u);
            EXPECT_LE(lines.second.size(), 46u);
        }
    }
}

}  // namespace
