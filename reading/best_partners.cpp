#include "reading/best_partners.h"

BestPartners BestPartnersOf(const PersonSigns& own, YearRange years) {
    return BestPartnersOf(own, years, WholeYears(years));
}

BestPartners BestPartnersOf(const PersonSigns& own, YearRange years, const BornWindow& window) {
    BestPartners best;
    ScoreHistogram histogram{};
    ForEachPartnerIn(own, years, window, [&histogram](const PersonSigns&, int score) {
        ++histogram[static_cast<std::size_t>(score - kMinScore)];
    });
    for (int score = kMaxScore; score >= kMinScore; --score) {
        if (histogram[static_cast<std::size_t>(score - kMinScore)] == 0) continue;
        best.score = score;
        break;
    }
    best.rank = RankOf(histogram, best.score);
    // The partners come in the order of their dates, so a run ends at the first date in the
    // window that does not reach the best score.
    bool inRun = false;
    ForEachPartnerIn(own, years, window, [&](const PersonSigns& partner, int score) {
        if (score != best.score) {
            inRun = false;
            return;
        }
        if (!inRun) best.runs.push_back({partner.Date, partner.Date, 0});
        best.runs.back().last = partner.Date;
        ++best.runs.back().dates;
        inRun = true;
    });
    return best;
}
