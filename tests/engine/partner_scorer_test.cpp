// The scores of one person with many partners, looked up from five numbers each, against the
// whole rules applied to the same two people.

#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "reading/pair_rules.h"
#include "reading/partner_rank.h"
#include "reading/partner_scorer.h"

namespace {

// One person of every distinct key among all dates of 1901 to 2099.
std::vector<PersonSigns> OnePerKey() {
    std::vector<PersonSigns> people;
    std::set<std::size_t> seen;
    for (const PersonSigns& p : AllPartnerSigns(kWideYears)) {
        const std::size_t index = ScoreKeyIndex(ScoreKeyOf(p));
        EXPECT_LT(index, kScoreKeyCount);
        if (seen.insert(index).second) people.push_back(p);
    }
    return people;
}

TEST(PartnerScorer, GivesTheScoreOfTheWholeRulesForEveryPairOfKeys) {
    const std::vector<PersonSigns> people = OnePerKey();
    // Every combination of the five numbers that a date of the wide range has.
    EXPECT_GT(people.size(), 8000u);
    EXPECT_LT(people.size(), 8700u);
    std::size_t wrong = 0;
    // Every third own key against every partner key: each row of each table is met.
    for (std::size_t i = 0; i < people.size(); i += 3) {
        const PartnerScorer scorer(ScoreKeyOf(people[i]));
        for (const PersonSigns& partner : people) {
            PairReading reading;
            ApplyPairRules(people[i], partner, reading);
            if (scorer.ScoreWith(ScoreKeyOf(partner)) != reading.Score && ++wrong <= 5) {
                ADD_FAILURE() << people[i].Date.Month << "/" << people[i].Date.Day << "/"
                              << people[i].Date.Year << " with " << partner.Date.Month << "/"
                              << partner.Date.Day << "/" << partner.Date.Year;
            }
        }
    }
    EXPECT_EQ(wrong, 0u);
}

}  // namespace
