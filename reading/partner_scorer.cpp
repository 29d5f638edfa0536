#include "reading/partner_scorer.h"

#include "reading/pair_rules.h"

namespace {

constexpr int kAnimalStride = 5 * 4 * 3;
constexpr int kDayStride = 4 * 3;
constexpr int kGradeStride = 3;
constexpr std::array<char, 3> kSignVerdicts = {kCompatible, kIncompatible, kNoVerdict};
constexpr std::array<char, 4> kGrades = {'a', 'b', 'c', 'd'};

// The person the rules see: only the five numbers are looked at.
PersonSigns PersonOf(const ScoreKey& key) {
    PersonSigns person;
    person.Date.Month = key.month;
    person.WesternSign = key.westernSign;
    person.LunarAnimal = key.lunarAnimal;
    person.DayNumber = key.dayNumber;
    person.BirthNumber = key.birthNumber;
    return person;
}

int SignColumn(char verdict) {
    for (std::size_t i = 0; i < kSignVerdicts.size(); ++i) {
        if (kSignVerdicts[i] == verdict) return static_cast<int>(i);
    }
    return 2;
}

// An animal verdict moves the score as rule 2 does: 'c' up, 'i' down.
int AnimalChange(char verdict) {
    return verdict == kCompatible ? 1 : verdict == kIncompatible ? -1 : 0;
}

}  // namespace

PartnerIndex PartnerIndexOf(const ScoreKey& partner) {
    return {static_cast<std::uint8_t>(partner.lunarAnimal * 13 + partner.westernSign),
            static_cast<std::uint16_t>((partner.month * 10 + partner.dayNumber) * 10 +
                                       partner.birthNumber)};
}

ScoreKey ScoreKeyOf(const PersonSigns& person) {
    return {
        static_cast<std::uint8_t>(person.Date.Month), static_cast<std::uint8_t>(person.WesternSign),
        static_cast<std::uint8_t>(person.LunarAnimal), static_cast<std::uint8_t>(person.DayNumber),
        static_cast<std::uint8_t>(person.BirthNumber)};
}

PartnerScorer::PartnerScorer(const ScoreKey& own) {
    const PersonSigns person1 = PersonOf(own);
    for (int animal = 1; animal <= 12; ++animal) {
        const int change = AnimalChange(AnimalPairVerdict(own.lunarAnimal, animal));
        for (int sign = 1; sign <= 12; ++sign) {
            const int column = SignColumn(SignPairVerdict(own.westernSign, sign));
            const auto at = static_cast<std::size_t>(animal) * 13 + static_cast<std::size_t>(sign);
            animalSign_[at] = static_cast<std::uint8_t>((change + 1) * kAnimalStride + column);
        }
    }
    for (int month = 1; month <= 12; ++month) {
        for (int dayNumber = 1; dayNumber <= 9; ++dayNumber) {
            PersonSigns person2;
            person2.Date.Month = static_cast<std::int16_t>(month);
            person2.DayNumber = static_cast<std::int16_t>(dayNumber);
            const int change = DayAffinity(person1, person2) + DayAffinity(person2, person1);
            for (int n = 1; n <= 9; ++n) {
                const int grade = PairGradeOf(own.birthNumber, n) - 'a';
                const auto at =
                    (static_cast<std::size_t>(month) * 10 + static_cast<std::size_t>(dayNumber)) *
                        10 +
                    static_cast<std::size_t>(n);
                dayBirth_[at] =
                    static_cast<std::uint8_t>((change + 2) * kDayStride + grade * kGradeStride);
            }
        }
    }
    for (int animal = -1; animal <= 1; ++animal) {
        for (int day = -2; day <= 2; ++day) {
            for (std::size_t g = 0; g < kGrades.size(); ++g) {
                for (std::size_t v = 0; v < kSignVerdicts.size(); ++v) {
                    const int running = animal + day;
                    const char yearMatch = animal < 0 ? kIncompatible : kNoVerdict;
                    const int score = running + TallyChange(running, kGrades[g], kSignVerdicts[v]) -
                                      YearMatchPenalty(running, kGrades[g], yearMatch);
                    scores_[static_cast<std::size_t>((animal + 1) * kAnimalStride +
                                                     (day + 2) * kDayStride) +
                            g * kGradeStride + v] = static_cast<std::int8_t>(score);
                }
            }
        }
    }
}
