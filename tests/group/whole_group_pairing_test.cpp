// The pairing of a whole group: exact up to kLargestPairedGroup people, by kinds beyond, with
// the upper bound that only the pairing by kinds tells.

#include <gtest/gtest.h>

#include <numeric>
#include <vector>

#include "group/group_index.h"
#include "group/group_pairing.h"
#include "group/kind_pairing.h"
#include "group/whole_group_pairing.h"

namespace {

// `count` people on a few hundred dates of the years 1950 to 1989.
GroupIndex ManyPeople(std::size_t count) {
    GroupBuilder builder;
    for (std::size_t i = 0; i < count; ++i) {
        builder.Add({static_cast<std::int16_t>(1 + i % 12), static_cast<std::int16_t>(1 + i % 28),
                     static_cast<std::int16_t>(1950 + i / 7 % 40)});
    }
    return std::move(builder).Build();
}

std::vector<std::uint32_t> InOrder(std::size_t count) {
    std::vector<std::uint32_t> precedence(count);
    std::iota(precedence.begin(), precedence.end(), 0U);
    return precedence;
}

void ExpectSamePairing(const GroupPairing& got, const GroupPairing& expected) {
    ASSERT_EQ(got.pairs.size(), expected.pairs.size());
    for (std::size_t i = 0; i < got.pairs.size(); ++i) {
        EXPECT_EQ(got.pairs[i].first, expected.pairs[i].first) << "pair " << i;
        EXPECT_EQ(got.pairs[i].second, expected.pairs[i].second) << "pair " << i;
    }
    EXPECT_EQ(got.leftOut, expected.leftOut);
    EXPECT_EQ(got.total, expected.total);
    EXPECT_EQ(got.upperBound, expected.upperBound);
    EXPECT_EQ(got.provedBest, expected.provedBest);
}

TEST(WholeGroupPairingTest, ExactUpToTheLargestPairedGroupAndByKindsBeyond) {
    for (const std::size_t count : {std::size_t{0}, std::size_t{1}, std::size_t{301},
                                    kLargestPairedGroup + 1, kLargestPairedGroup + 2}) {
        SCOPED_TRACE(std::to_string(count) + " people");
        const GroupIndex group = ManyPeople(count);
        const std::vector<std::uint32_t> precedence = InOrder(count);
        const GroupPairing pairing = PairWholeGroup(group, precedence);
        const bool byKinds = count > kLargestPairedGroup;
        EXPECT_EQ(pairing.upperBound.has_value(), byKinds);
        EXPECT_EQ(pairing.pairs.size(), count / 2);
        ExpectSamePairing(
            pairing, byKinds ? PairLargeGroup(group, precedence) : PairGroup(group, precedence));
    }
}

}  // namespace
