#include "group/group_pairs.h"

#include <algorithm>
#include <vector>

namespace {

// Everyone of each key, in the order added.
std::vector<std::vector<std::uint32_t>> PeopleByKey(const GroupIndex& group) {
    std::vector<std::vector<std::uint32_t>> people(group.Keys().size());
    for (std::uint32_t key = 0; key < people.size(); ++key) {
        people[key].reserve(group.PeopleOfKey(key));
        for (const std::uint32_t slot : group.DatesOfKey(key)) {
            const auto on = group.PeopleOn(group.Dates()[slot]);
            people[key].insert(people[key].end(), on.begin(), on.end());
        }
        std::sort(people[key].begin(), people[key].end());
    }
    return people;
}

// The pairs within one key's people and between two keys' people; false once `take` stops.
bool SameKeyPairs(const std::vector<std::uint32_t>& people, int score, const PairTaker& take) {
    for (std::size_t i = 0; i < people.size(); ++i) {
        for (std::size_t j = i + 1; j < people.size(); ++j) {
            if (!take(people[i], people[j], score)) return false;
        }
    }
    return true;
}

bool CrossPairs(const std::vector<std::uint32_t>& mine, const std::vector<std::uint32_t>& theirs,
                int score, const PairTaker& take) {
    for (const std::uint32_t a : mine) {
        for (const std::uint32_t b : theirs) {
            if (!take(std::min(a, b), std::max(a, b), score)) return false;
        }
    }
    return true;
}

}  // namespace

GroupScoreCounts CountGroupScores(const GroupIndex& group) {
    // Pairs in both orders: each key's people with everyone at each score, less themselves.
    GroupScoreCounts ordered{};
    for (std::uint32_t key = 0; key < group.Keys().size(); ++key) {
        const PartnerScorer scorer(group.Keys()[key]);
        const LevelTotals totals = group.TotalsOfKey(scorer);
        const std::uint64_t people = group.PeopleOfKey(key);
        for (std::size_t level = 0; level < kScoreCount; ++level)
            ordered[kScoreCount - 1 - level] += people * totals.people[level];
        ordered[static_cast<std::size_t>(scorer.ScoreWith(group.PartnerOf(key)) - kMinScore)] -=
            people;
    }
    GroupScoreCounts counts{};
    for (std::size_t i = 0; i < kScoreCount; ++i)
        counts[i] = ordered[i] / 2;
    return counts;
}

void ForEachGroupPair(const GroupIndex& group, int minScore, const PairTaker& take) {
    const auto people = PeopleByKey(group);
    std::vector<std::int8_t> row;
    for (std::uint32_t key = 0; key < people.size(); ++key) {
        group.ScoresOfKey(key, row);
        if (row[key] >= minScore && !SameKeyPairs(people[key], row[key], take)) return;
        for (std::uint32_t other = key + 1; other < people.size(); ++other) {
            if (row[other] >= minScore && !CrossPairs(people[key], people[other], row[other], take))
                return;
        }
    }
}
