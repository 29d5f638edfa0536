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
inline constexpr std::size_t kScoreKeyCount = std::size_t{12} * 12 * 12 * 9 * 9;
constexpr std::size_t ScoreKeyIndex(const ScoreKey& key) {
    return (((static_cast<std::size_t>(key.month - 1) * 12 + (key.westernSign - 1)) * 12 +
             (key.lunarAnimal - 1)) *
                9 +
            (key.dayNumber - 1)) *
               9 +
           (key.birthNumber - 1);
}

// A partner's five numbers as the two lookups a score takes: animal and sign, and month, day
// number and birth number.
struct PartnerIndex {
    std::uint8_t animalSign = 0;
    std::uint16_t dayBirth = 0;
};
PartnerIndex PartnerIndexOf(const ScoreKey& partner);

// The score ApplyPairRules gives `own` and any partner, without the rest of the reading.
class PartnerScorer {
  public:
    explicit PartnerScorer(const ScoreKey& own);

    int ScoreWith(PartnerIndex partner) const { return scores_[CellWith(partner)]; }

    // The score in two steps, for counting many partners: the cell of the partner's rule
    // values, of kCellCount, then the score of a cell.
    static constexpr std::size_t kCellCount = std::size_t{3} * 5 * 4 * 3;
    std::size_t CellWith(PartnerIndex partner) const {
        return static_cast<std::size_t>(animalSign_[partner.animalSign]) +
               dayBirth_[partner.dayBirth];
    }
    int ScoreOfCell(std::size_t cell) const { return scores_[cell]; }
    int ScoreWith(const ScoreKey& partner) const { return ScoreWith(PartnerIndexOf(partner)); }

  private:
    // The partner's part of the rules, as offsets into scores_.
    std::array<std::uint8_t, std::size_t{13} * 13> animalSign_{};
    std::array<std::uint8_t, std::size_t{13} * 10 * 10> dayBirth_{};
    // By animal verdict (3), day change (5), grade (4) and sign verdict (3): the score the rules
    // combine from them.
    std::array<std::int8_t, kCellCount> scores_{};
};
