#pragma once
// The best partners of one own date as a person asks for them: within a window of birthdates
// (people near their own age, say), the best score, how many partner dates reach it and the sun
// signs, lunar-year animals and months most of those have; and the best partner dates nearest
// to the own date.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "reading/birth_date.h"
#include "reading/partner_rank.h"
#include "reading/partner_scorer.h"
#include "reading/person_signs.h"
#include "reading/year_range.h"

// The partner dates from `from` to `to`, both included.
struct BornWindow {
    BirthDate from;
    BirthDate to;

    bool Contains(const BirthDate& date) const;
};

// Every date of `years`.
BornWindow WholeYears(YearRange years);

// Calls `visit(partner, score)` for each partner date of `years` within `window`, in the order
// of their dates, with the score it gives with `own`: the one walk every answer about one
// person's partners takes.
template <typename Visit>
void ForEachPartnerIn(const PersonSigns& own, YearRange years, const BornWindow& window,
                      Visit&& visit) {
    const PartnerScorer scorer(ScoreKeyOf(own));
    for (const PersonSigns& partner : AllPartnerSigns(years)) {
        if (window.Contains(partner.Date)) visit(partner, scorer.ScoreWith(ScoreKeyOf(partner)));
    }
}

// The score each partner date of `years` gives with `own`, in the order of AllPartnerSigns.
std::vector<std::int8_t> PartnerScoreList(const PersonSigns& own, YearRange years);

// A sun sign, a lunar-year animal or a month (`value`, each 1 to 12) and how many partner dates
// have it.
struct Share {
    int value = 0;
    std::uint32_t count = 0;
};

struct BestSummary {
    int score = 0;               // the best score of a partner date in the window
    std::uint32_t reaching = 0;  // the partner dates in the window with that score
    std::uint32_t partners = 0;  // the partner dates in the window; none: the rest is empty
    // Of the partner dates that reach the best score, the most common first (ties: the smaller
    // value first); only those that some reach.
    std::vector<Share> signs;
    std::vector<Share> animals;
    std::vector<Share> months;
};

// Among the partner dates of `years` within `window`.
BestSummary SummariseBestPartners(const PersonSigns& own, YearRange years, BornWindow window);

struct RankedPartner {
    PersonSigns partner;
    int score = 0;
    long daysApart = 0;  // from the own date, either way
};

// The `count` partner dates of `years` within `window` with the highest scores, among equal
// scores the nearest to the own date first, and among those equally near the earlier.
std::vector<RankedPartner> NearestBestPartners(const PersonSigns& own, YearRange years,
                                               BornWindow window, std::size_t count);
