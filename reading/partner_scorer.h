#pragma once
// One person's scores with many partners, each a handful of lookups. A score depends on each
// person only through five numbers (month, western sign, lunar animal, day number, birth
// number), so what depends on the person alone is worked out once, and a partner is given as
// those five numbers.

#include <array>
#include <cstddef>
#include <cstdint>

#include "reading/person_signs.h"

// The five numbers of a person that a score depends on.
struct ScoreKey {
    std::uint8_t month = 1;
    std::uint8_t westernSign = 1;
    std::uint8_t lunarAnimal = 1;
    std::uint8_t dayNumber = 1;
    std::uint8_t birthNumber = 1;

    friend bool operator==(const ScoreKey&, const ScoreKey&) = default;
};

ScoreKey ScoreKeyOf(const PersonSigns& person);

// Every possible key as one small number, so that a table by key is an array.
inline constexpr std::size_t kScoreKeyCount = 12 * 12 * 12 * 9 * 9;
constexpr std::size_t ScoreKeyIndex(const ScoreKey& key) {
    return (((static_cast<std::size_t>(key.month - 1) * 12 + (key.westernSign - 1)) * 12 +
             (key.lunarAnimal - 1)) *
                9 +
            (key.dayNumber - 1)) *
               9 +
           (key.birthNumber - 1);
}

// The score ApplyPairRules gives `own` and any partner, without the rest of the reading.
class PartnerScorer {
  public:
    explicit PartnerScorer(const ScoreKey& own);

    int ScoreWith(const ScoreKey& partner) const {
        return scores_[animal_[partner.lunarAnimal] + day_[partner.month][partner.dayNumber] +
                       grade_[partner.birthNumber] + sign_[partner.westernSign]];
    }

  private:
    // The partner's part of each rule, as an offset into scores_.
    std::array<std::uint8_t, 13> animal_{};
    std::array<std::array<std::uint8_t, 10>, 13> day_{};
    std::array<std::uint8_t, 10> grade_{};
    std::array<std::uint8_t, 13> sign_{};
    // By animal change (3), day change (5), grade (4) and sign verdict (3).
    std::array<std::int8_t, 3 * 5 * 4 * 3> scores_{};
};
