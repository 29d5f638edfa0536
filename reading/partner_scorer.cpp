#include "reading/partner_scorer.h"

#include "reading/pair_rules.h"

namespace {

// scores_ by the animal verdict, the day change (5), the grade and the sign verdict, each
// verdict in the order of kVerdicts.
constexpr std::array<char, 3> kVerdicts = {kCompatible, kIncompatible, kNoVerdict};
constexpr std::array<char, 4> kGrades = {'a', 'b', 'c', 'd'};
constexpr int kGradeStride = static_cast<int>(kVerdicts.size());
constexpr int kDayStride = static_cast<int>(kGrades.size()) * kGradeStride;
constexpr int kAnimalStride = 5 * kDayStride;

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

int VerdictColumn(char verdict) {
    for (std::size_t i = 0; i < kVerdicts.size(); ++i) {
        if (kVerdicts[i] == verdict) return static_cast<int>(i);
    }
    return 2;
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
        const int animalColumn = VerdictColumn(AnimalPairVerdict(own.lunarAnimal, animal));
        for (int sign = 1; sign <= 12; ++sign) {
            const int signColumn = VerdictColumn(SignPairVerdict(own.westernSign, sign));
            const auto at = static_cast<std::size_t>(animal) * 13 + static_cast<std::size_t>(sign);
            animalSign_[at] = static_cast<std::uint8_t>(animalColumn * kAnimalStride + signColumn);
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
    for (std::size_t animal = 0; animal < kVerdicts.size(); ++animal) {
        for (int day = -2; day <= 2; ++day) {
            for (std::size_t g = 0; g < kGrades.size(); ++g) {
                for (std::size_t sign = 0; sign < kVerdicts.size(); ++sign) {
                    const ScoreSteps steps =
                        CombineRules(kVerdicts[sign], kVerdicts[animal], day, kGrades[g]);
                    scores_[animal * kAnimalStride +
                            static_cast<std::size_t>(day + 2) * kDayStride + g * kGradeStride +
                            sign] = static_cast<std::int8_t>(steps.result.Score);
                }
            }
        }
    }
}
