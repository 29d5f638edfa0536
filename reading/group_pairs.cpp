#include "reading/group_pairs.h"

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
        const auto& mine = people[key];
        if (row[key] >= minScore) {
            for (std::size_t i = 0; i < mine.size(); ++i) {
                for (std::size_t j = i + 1; j < mine.size(); ++j) {
                    if (!take(mine[i], mine[j], row[key])) return;
                }
            }
        }
        for (std::uint32_t other = key + 1; other < people.size(); ++other) {
            if (row[other] < minScore) continue;
            for (const std::uint32_t a : mine) {
                for (const std::uint32_t b : people[other]) {
                    if (!take(std::min(a, b), std::max(a, b), row[other])) return;
                }
            }
        }
    }
}
