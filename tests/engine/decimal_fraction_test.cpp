// Shares written as decimals: rounded as the C library rounds them, and a point in every locale.

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "reading/worked_reading.h"

namespace {

struct FractionCase {
    std::uint64_t numerator, denominator;
    int decimals;
    const char* text;
};

const FractionCase kCases[] = {
    {0, 36159, 6, "0.000000"},
    {36159, 36159, 6, "1.000000"},
    {1, 8, 3, "0.125"},
    {1, 8, 2, "0.12"},  // a tie goes to the even digit
    {3, 8, 2, "0.38"},
    {2, 3, 0, "1"},
    {1, 2, 0, "0"},
    {3, 2, 0, "2"},
    {7, 0, 2, "0.00"},  // no whole: nothing of it
    {123456, 1000, 1, "123.5"},
    {5, 100000000, 6, "0.000000"},
    {51, 100000000, 6, "0.000001"},
};

TEST(DecimalFractionTest, Cases) {
    for (const FractionCase& c : kCases) {
        EXPECT_EQ(DecimalFraction(c.numerator, c.denominator, c.decimals), c.text)
            << c.numerator << "/" << c.denominator << " to " << c.decimals;
    }
}

// Every share a rank can have, against printf in the C locale, which the program always runs in
// apart from the toolkit.
TEST(DecimalFractionTest, EveryShareOfAllPartnersAsPrintfWritesIt) {
    constexpr std::uint32_t kPartners = 36159;
    for (std::uint32_t part = 0; part <= kPartners; ++part) {
        char share[32], percent[32];
        std::snprintf(share, sizeof share, "%.6f", static_cast<double>(part) / kPartners);
        std::snprintf(percent, sizeof percent, "%.1f%%", 100.0 * part / kPartners);
        ASSERT_EQ(DecimalFraction(part, kPartners, 6), share) << part;
        ASSERT_EQ(Percent(part, kPartners), percent) << part;
    }
}

}  // namespace
