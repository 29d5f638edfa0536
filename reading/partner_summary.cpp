#include "reading/partner_summary.h"

#include <algorithm>
#include <array>

#include "reading/calendar.h"

namespace {

// The number of the date, year then month then day, for comparing dates.
long Ordinal(const BirthDate& date) {
    return (long{date.Year} * 13 + date.Month) * 32 + date.Day;
}

using Counts = std::array<std::uint32_t, 12>;

// The values that some have, the most common first.
std::vector<Share> SharesOf(const Counts& counts) {
    std::vector<Share> shares;
    for (std::size_t i = 0; i < counts.size(); ++i) {
        if (counts[i] > 0) shares.push_back({static_cast<int>(i + 1), counts[i]});
    }
    std::stable_sort(shares.begin(), shares.end(),
                     [](const Share& a, const Share& b) { return a.count > b.count; });
    return shares;
}

void Count(Counts& counts, int value) {
    ++counts[static_cast<std::size_t>(value - 1)];
}

}  // namespace

bool BornWindow::Contains(const BirthDate& date) const {
    return Ordinal(date) >= Ordinal(from) && Ordinal(date) <= Ordinal(to);
}

BornWindow WholeYears(YearRange years) {
    const YearRange readable = ReadableYears(years);
    return {BirthDate{1, 1, static_cast<std::int16_t>(readable.first)},
            BirthDate{12, 31, static_cast<std::int16_t>(readable.last)}};
}

std::vector<std::int8_t> PartnerScoreList(const PersonSigns& own, YearRange years) {
    std::vector<std::int8_t> scores;
    scores.reserve(AllPartnerSigns(years).size());
    ForEachPartnerIn(own, years, WholeYears(years), [&scores](const PersonSigns&, int score) {
        scores.push_back(static_cast<std::int8_t>(score));
    });
    return scores;
}

BestSummary SummariseBestPartners(const PersonSigns& own, YearRange years, BornWindow window) {
    BestSummary summary;
    summary.score = kMinScore;
    Counts signs{}, animals{}, months{};
    ForEachPartnerIn(own, years, window, [&](const PersonSigns& partner, int score) {
        ++summary.partners;
        if (score < summary.score) return;
        if (score > summary.score) {
            summary.score = score;
            summary.reaching = 0;
            signs = animals = months = Counts{};
        }
        ++summary.reaching;
        Count(signs, partner.WesternSign);
        Count(animals, partner.LunarAnimal);
        Count(months, partner.Date.Month);
    });
    summary.signs = SharesOf(signs);
    summary.animals = SharesOf(animals);
    summary.months = SharesOf(months);
    return summary;
}

std::vector<RankedPartner> NearestBestPartners(const PersonSigns& own, YearRange years,
                                               BornWindow window, std::size_t count) {
    const long ownDay = DayCount(own.Date);
    std::vector<RankedPartner> ranked;
    ForEachPartnerIn(own, years, window, [&](const PersonSigns& partner, int score) {
        const long apart = DayCount(partner.Date) - ownDay;
        ranked.push_back({partner, score, apart < 0 ? -apart : apart});
    });
    // The partners come in the order of their dates, so a stable order keeps the earlier first.
    const auto better = [](const RankedPartner& a, const RankedPartner& b) {
        if (a.score != b.score) return a.score > b.score;
        return a.daysApart < b.daysApart;
    };
    count = std::min(count, ranked.size());
    std::stable_sort(ranked.begin(), ranked.end(), better);
    ranked.resize(count);
    return ranked;
}
