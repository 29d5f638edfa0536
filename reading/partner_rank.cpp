#include "reading/partner_rank.h"

#include <cstdio>
#include <numeric>
#include <vector>

#include "reading/date_rules.h"
#include "reading/year_range.h"

namespace {

// The candidates go through the entry rules, so the calendar is theirs, leap years included.
std::vector<PersonSigns> DeriveAll() {
    std::vector<PersonSigns> all;
    all.reserve(36200);
    for (int year = kAcceptedYears.first; year <= kAcceptedYears.last; ++year) {
        for (int month = 1; month <= 12; ++month) {
            for (int day = 1; day <= 31; ++day) {
                BirthdateBuffer text{};
                std::snprintf(text, sizeof text, "%d/%d/%d", month, day, year);
                if (CheckBirthdate(text, EntryCheck::OwnIncorrect) != EntryCheck::Accepted) {
                    continue;
                }
                all.push_back(DerivePersonSigns(ParseBirthdate(text)));
            }
        }
    }
    return all;
}

}  // namespace

std::span<const PersonSigns> AllPartnerSigns() {
    static const std::vector<PersonSigns> all = DeriveAll();
    return all;
}

ScoreHistogram PartnerScores(const PersonSigns& own) {
    ScoreHistogram histogram{};
    for (const PersonSigns& partner : AllPartnerSigns()) {
        PairReading reading;
        ApplyPairRules(own, partner, reading);
        ++histogram[reading.Score - kMinScore];
    }
    return histogram;
}

ScoreRank RankOf(const ScoreHistogram& histogram, int score) {
    const auto at = static_cast<std::size_t>(score - kMinScore);
    ScoreRank rank;
    rank.partners = std::accumulate(histogram.begin(), histogram.end(), 0u);
    rank.lower = std::accumulate(histogram.begin(), histogram.begin() + at, 0u);
    rank.same = histogram[at];
    return rank;
}

ScoreRank ReadingRank(const FullReading& reading, const ScoreHistogram* ownPartners) {
    const int score = reading.result.Score;
    if (ownPartners != nullptr) return RankOf(*ownPartners, score);
    return RankOf(PartnerScores(reading.person1), score);
}
