// Every partner date of a range is read once into the numbers the rules look at; partners with
// the same numbers score the same with anyone, so each own person is read against one of each,
// counted as many times as there are such dates.

#include "rank_oracle.h"

#include <array>
#include <map>
#include <tuple>
#include <vector>

#include "fuzz_check.h"

namespace {

// What OracleRead takes from a partner: its month (for the day rules) and four numbers; the
// day and year only through them.
using PartnerKey = std::tuple<long, int, int, int, int>;

PartnerKey KeyOf(const OraclePerson& p) {
    return {p.month, p.westernSign, p.lunarAnimal, p.dayNumber, p.birthNumber};
}

struct Partners {
    OraclePerson person;  // one of them
    long long dates = 0;
};

const std::vector<Partners>& PartnersOf(OracleYears years) {
    static std::map<std::pair<long, long>, std::vector<Partners>> byRange;
    auto [at, added] = byRange.try_emplace({years.first, years.last});
    if (!added) return at->second;
    std::map<PartnerKey, Partners> grouped;
    for (long year = years.first; year <= years.last; ++year) {
        for (long month = 1; month <= 12; ++month) {
            for (long day = 1; day <= DaysInMonthOf(month, year); ++day) {
                const OraclePerson p = OracleSigns(month, day, year);
                Partners& group = grouped[KeyOf(p)];
                group.person = p;
                ++group.dates;
            }
        }
    }
    for (const auto& [key, group] : grouped)
        at->second.push_back(group);
    return at->second;
}

// How many partners give each score from -3 to +3 with `own`.
using ScoreCounts = std::array<long long, 7>;

const ScoreCounts& CountsFor(const OraclePerson& own, OracleYears years) {
    static std::map<std::tuple<long, long, PartnerKey>, ScoreCounts> counted;
    auto [at, added] = counted.try_emplace({years.first, years.last, KeyOf(own)});
    if (!added) return at->second;
    at->second.fill(0);
    for (const Partners& partners : PartnersOf(years)) {
        const int score = OracleRead(own, partners.person).score;
        FUZZ_CHECK(score >= -3 && score <= 3);
        at->second[static_cast<std::size_t>(score + 3)] += partners.dates;
    }
    return at->second;
}

}  // namespace

OracleRank OracleRankOf(const OracleReading& reading, OracleYears years) {
    const ScoreCounts& counts = CountsFor(reading.person1, years);
    OracleRank rank;
    for (int score = -3; score <= 3; ++score) {
        const long long n = counts[static_cast<std::size_t>(score + 3)];
        rank.partners += n;
        if (score < reading.score) rank.lower += n;
        if (score == reading.score) rank.same = n;
    }
    return rank;
}
