#pragma once
// How one score ranks among the scores of every possible partner for the same own date.

#include <array>
#include <cstdint>
#include <span>

#include "reading/full_reading.h"
#include "reading/pair_rules.h"

// Every birthdate of `years` that the entry rules accept, derived once for each range.
std::span<const PersonSigns> AllPartnerSigns(YearRange years = kDefaultYears);

// How many of all partners of `years` give each score, index score - kMinScore.
using ScoreHistogram = std::array<std::uint32_t, kScoreCount>;
ScoreHistogram PartnerScores(const PersonSigns& own, YearRange years = kDefaultYears);

struct ScoreRank {
    std::uint32_t partners = 0;
    std::uint32_t lower = 0;  // partners whose score is below this one
    std::uint32_t same = 0;   // partners with exactly this score
};

ScoreRank RankOf(const ScoreHistogram& histogram, int score);

// How an accepted reading's score ranks among all partners of `years` for its own birthdate.
// The partners' scores are worked out, unless the caller keeps them and gives them as
// `ownPartners` (PartnerScores(reading.person1, years)), as the batch reader does for own dates
// it has seen.
ScoreRank ReadingRank(const FullReading& reading, const ScoreHistogram* ownPartners = nullptr,
                      YearRange years = kDefaultYears);
