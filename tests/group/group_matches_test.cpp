// A group's best matches are the same however many threads work them out: each date's
// candidates, in order, with their scores.

#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "group/group_index.h"
#include "group/group_matches.h"

namespace {

TEST(GroupMatchesTest, AsManyThreadsGiveTheSameMatchesAsOne) {
    // Enough people over the whole century that almost every key is met, some dates shared.
    std::mt19937 random(1901);
    GroupBuilder builder;
    for (int i = 0; i < 40000; ++i) {
        const auto month = static_cast<std::int16_t>(1 + random() % 12);
        const auto day = static_cast<std::int16_t>(1 + random() % 28);
        const auto year = static_cast<std::int16_t>(1901 + random() % 99);
        builder.Add({month, day, year});
    }
    const GroupIndex group = std::move(builder).Build();
    ASSERT_GT(group.Keys().size(), 2000U) << "too few keys to be shared out";
    for (const std::size_t perPerson : {1, 3, 10}) {
        const GroupMatches one(group, perPerson, 1);
        for (const std::size_t threads : {2, 3, 8}) {
            const GroupMatches many(group, perPerson, threads);
            for (std::uint32_t slot = 0; slot < group.Dates().size(); ++slot) {
                const auto expected = one.Candidates(slot), got = many.Candidates(slot);
                ASSERT_EQ(got.size(), expected.size()) << "slot " << slot;
                for (std::size_t i = 0; i < got.size(); ++i) {
                    ASSERT_EQ(got[i].person, expected[i].person) << "slot " << slot;
                    ASSERT_EQ(got[i].score, expected[i].score) << "slot " << slot;
                }
            }
        }
    }
}

}  // namespace
