#pragma once
// The pairs of a group: how many get each score, and every pair from a score up. Both go by
// pairs of distinct score keys, so the work beyond the pairs given out grows with the keys.

#include <array>
#include <cstdint>
#include <functional>

#include "group/group_index.h"
#include "reading/score_scale.h"

// How many pairs of different people get each score, index score - kMinScore.
using GroupScoreCounts = std::array<std::uint64_t, kScoreCount>;
GroupScoreCounts CountGroupScores(const GroupIndex& group);

// Gives every pair of different people whose score is `minScore` or more to `take`, each pair
// once, the person added first as `first`; stops early when `take` returns false.
using PairTaker = std::function<bool(std::uint32_t first, std::uint32_t second, int score)>;
void ForEachGroupPair(const GroupIndex& group, int minScore, const PairTaker& take);
