#include "reading/partner_rank.h"

#include <algorithm>
#include <cstdio>
#include <map>
#include <memory>
#include <mutex>
#include <numeric>
#include <utility>
#include <vector>

#include "reading/date_rules.h"
#include "reading/partner_scorer.h"

namespace {

// The candidates go through the entry rules, so the calendar and the years are theirs, leap
// years included.
std::vector<PersonSigns> DeriveAll(YearRange years) {
    std::vector<PersonSigns> all;
    all.reserve(static_cast<std::size_t>(std::max(years.last - years.first + 1, 0)) * 366);
    for (int year = years.first; year <= years.last; ++year) {
        for (int month = 1; month <= 12; ++month) {
            for (int day = 1; day <= 31; ++day) {
                const DateNumbers numbers{.month = month, .day = day, .year = year};
                BirthDate date;
                if (DateNumbersFault(numbers, years, &date).rule != DateFault::Rule::None) continue;
                all.push_back(DerivePersonSigns(date));
            }
        }
    }
    return all;
}

}  // namespace

// Each range's partners stay for the rest of the run, so that the spans given out stay valid.
std::span<const PersonSigns> AllPartnerSigns(YearRange years) {
    static std::mutex lock;
    static std::map<std::pair<int, int>, std::unique_ptr<const std::vector<PersonSigns>>> derived;
    const std::lock_guard<std::mutex> held(lock);
    // A null entry means the range has not been derived yet. The lock stays held while it is, so a
    // second thread waits instead of deriving it again.
    auto& all = derived[{years.first, years.last}];
    if (!all) all = std::make_unique<const std::vector<PersonSigns>>(DeriveAll(years));
    return *all;
}

// Each partner's score by the own date's scorer: the same score the rules give, in a few
// lookups rather than a whole reading.
ScoreHistogram PartnerScores(const PersonSigns& own, YearRange years) {
    const PartnerScorer scorer(ScoreKeyOf(own));
    ScoreHistogram histogram{};
    for (const PersonSigns& partner : AllPartnerSigns(years))
        ++histogram[static_cast<std::size_t>(scorer.ScoreWith(ScoreKeyOf(partner)) - kMinScore)];
    return histogram;
}

ScoreRank RankOf(const ScoreHistogram& histogram, int score) {
    const auto at = static_cast<std::size_t>(score - kMinScore);
    ScoreRank rank;
    rank.partners = std::accumulate(histogram.begin(), histogram.end(), 0u);
    // For score -1, `at` is 2 and the bins of -3 and -2 are summed. The score must lie on the
    // scale, or `at` falls outside the histogram.
    rank.lower = std::accumulate(histogram.begin(), histogram.begin() + at, 0u);
    rank.same = histogram[at];
    return rank;
}

ScoreRank ReadingRank(const FullReading& reading, const ScoreHistogram* ownPartners,
                      YearRange years) {
    const int score = reading.result.Score;
    if (ownPartners != nullptr) return RankOf(*ownPartners, score);
    return RankOf(PartnerScores(reading.person1, years), score);
}
