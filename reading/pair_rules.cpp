#include "reading/pair_rules.h"

#include <algorithm>
#include <array>

#include "reading/pair_rule_tables.h"

namespace {

// The tables, turned at compile time into direct lookups: no search, and rows of 16 so that an
// index is a shift.
constexpr int kRow = 16;

template <typename T>
using Matrix = std::array<std::array<T, kRow>, kRow>;

template <std::size_t N>
constexpr bool Contains(const std::array<std::int8_t, N>& list, int value) {
    return value != 0 && std::find(list.begin(), list.end(), value) != list.end();
}

// The tally's columns, in its order.
enum Column : std::uint8_t { kWithCompatible, kWithIncompatible, kWithNoVerdict };

// A verdict's column, from comparisons rather than a choice: a choice the compiler would branch
// on, and the verdicts of readings follow no pattern.
constexpr int ColumnOf(char verdict) {
    return int{verdict == kIncompatible} * kWithIncompatible +
           int{verdict == kNoVerdict} * kWithNoVerdict;
}

constexpr char VerdictOf(const PairRuleRow& row, int partner) {
    return Contains(row.compatible, partner)     ? kCompatible
           : Contains(row.incompatible, partner) ? kIncompatible
                                                 : kNoVerdict;
}

// Rule 1 or rule 2 for every pair of a table.
constexpr Matrix<char> MakeVerdicts(const std::array<PairRuleRow, 12>& rules) {
    Matrix<char> m{};
    for (int a = 1; a <= 12; ++a) {
        for (int b = 1; b <= 12; ++b)
            m[a][b] = VerdictOf(rules[a - 1], b);
    }
    return m;
}

// Affinity from a day number r to a person of the given month and day number: +1 for a
// favourable month or day number, -1 for an unfavourable one, both when both apply.
using AffinityCube = std::array<Matrix<std::int8_t>, 10>;

constexpr AffinityCube MakeAffinities() {
    AffinityCube cube{};
    for (int r = 1; r <= 9; ++r) {
        const DayRuleRow& row = DayRuleTable[r - 1];
        for (int month = 1; month <= 12; ++month) {
            for (int day = 1; day <= 9; ++day) {
                const bool good =
                    Contains(row.favourableMonths, month) || Contains(row.favourableDays, day);
                const bool bad =
                    Contains(row.unfavourableMonths, month) || Contains(row.unfavourableDays, day);
                cube[r][month][day] = static_cast<std::int8_t>(int{good} - int{bad});
            }
        }
    }
    return cube;
}

constexpr Matrix<char> MakeGrades() {
    Matrix<char> m{};
    for (int r = 1; r <= 9; ++r) {
        for (int c = 1; c <= 9; ++c)
            m[r][c] = GradeTable[(r - 1) * 9 + (c - 1)];
    }
    return m;
}

// [running score + 3][grade - 'a'][column]
using TallyCube = std::array<std::array<std::array<std::int8_t, 4>, 4>, 7>;

constexpr TallyCube MakeTally() {
    TallyCube m{};
    for (const TallyRow& row : ScoreTally) {
        m[row.running - kMinScore][row.grade - 'a'] = {row.withCompatible, row.withIncompatible,
                                                       row.withNoVerdict, 0};
    }
    return m;
}

constexpr Matrix<char> kSignVerdicts = MakeVerdicts(SignPairRules);
constexpr Matrix<char> kAnimalVerdicts = MakeVerdicts(AnimalPairRules);
constexpr AffinityCube kAffinities = MakeAffinities();
constexpr Matrix<char> kGrades = MakeGrades();
constexpr TallyCube kTally = MakeTally();

// Rule 2: a 'c' pair raises the score, an 'i' pair lowers it.
constexpr int AnimalChange(char verdict) {
    return int{verdict == kCompatible} - int{verdict == kIncompatible};
}

// Rule 2 sets YearMatch to the animal pair's verdict, and leaves it where the pair has none; as
// a mask rather than a choice, for the same reason.
constexpr char YearMatchAfter(char animalVerdict, char before) {
    const char keep = static_cast<char>(-int{animalVerdict == kNoVerdict});
    return static_cast<char>(animalVerdict | (before & keep));
}

// Rule 5's further case: 1 when the score is lowered once more.
constexpr int YearMatchPenalty(int running, char grade, char yearMatch) {
    return int{running == -1 && grade == 'd' && yearMatch == kIncompatible};
}

}  // namespace

char SignPairVerdict(int sign1, int sign2) {
    return kSignVerdicts[sign1][sign2];
}

char AnimalPairVerdict(int animal1, int animal2) {
    return kAnimalVerdicts[animal1][animal2];
}

int DayAffinity(const PersonSigns& from, const PersonSigns& to) {
    return kAffinities[from.DayNumber][to.Date.Month][to.DayNumber];
}

char PairGradeOf(int birthNumber1, int birthNumber2) {
    return kGrades[birthNumber1][birthNumber2];
}

int TallyChange(int running, char grade, char signVerdict) {
    return kTally[std::clamp(running, kMinScore, kMaxScore) - kMinScore][grade - 'a']
                 [ColumnOf(signVerdict)];
}

ScoreSteps CombineRules(char signVerdict, char animalVerdict, int dayChange, char grade,
                        PairReading before) {
    ScoreSteps steps;
    steps.animalChange = AnimalChange(animalVerdict);
    steps.running = before.Score + steps.animalChange + dayChange;
    steps.tally = TallyChange(steps.running, grade, signVerdict);
    steps.result.YearMatch = YearMatchAfter(animalVerdict, before.YearMatch);
    steps.penalty = -YearMatchPenalty(steps.running, grade, steps.result.YearMatch);
    steps.result.Score = static_cast<std::int16_t>(steps.running + steps.tally + steps.penalty);
    return steps;
}

void ApplyPairRules(const PersonSigns& person1, const PersonSigns& person2, PairReading& reading,
                    PairTrace* trace) {
    const char signVerdict = SignPairVerdict(person1.WesternSign, person2.WesternSign);
    const char animalVerdict = AnimalPairVerdict(person1.LunarAnimal, person2.LunarAnimal);
    const int a = DayAffinity(person1, person2);
    const int b = DayAffinity(person2, person1);
    const char grade = PairGradeOf(person1.BirthNumber, person2.BirthNumber);
    const ScoreSteps steps = CombineRules(signVerdict, animalVerdict, a + b, grade, reading);
    reading = steps.result;
    if (trace) {
        *trace = PairTrace{signVerdict, steps.animalChange, a, b, steps.running, grade,
                           steps.tally, steps.penalty};
    }
}
