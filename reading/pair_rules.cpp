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

constexpr Column ColumnOf(char verdict) {
    return verdict == kCompatible     ? kWithCompatible
           : verdict == kIncompatible ? kWithIncompatible
                                      : kWithNoVerdict;
}

constexpr char VerdictOf(const PairRuleRow& row, int partner) {
    return Contains(row.compatible, partner)     ? kCompatible
           : Contains(row.incompatible, partner) ? kIncompatible
                                                 : kNoVerdict;
}

// Rule 1 for a pair: the verdict, and the tally column it selects in rule 5.
struct SignCell {
    char verdict = kNoVerdict;
    Column column = kWithNoVerdict;
};

// Rule 2 for a pair: the verdict, the change to the score, and a mask that keeps the verdict
// already held where the pair has no rule (all ones there, none where it sets one).
struct AnimalCell {
    char verdict = kNoVerdict;
    std::int8_t change = 0;
    char keep = 0;
};

constexpr Matrix<SignCell> MakeSignCells() {
    Matrix<SignCell> m{};
    for (int a = 1; a <= 12; ++a) {
        for (int b = 1; b <= 12; ++b) {
            const char verdict = VerdictOf(SignPairRules[a - 1], b);
            m[a][b] = {verdict, ColumnOf(verdict)};
        }
    }
    return m;
}

constexpr Matrix<AnimalCell> MakeAnimalCells() {
    Matrix<AnimalCell> m{};
    for (int a = 1; a <= 12; ++a) {
        for (int b = 1; b <= 12; ++b) {
            const char verdict = VerdictOf(AnimalPairRules[a - 1], b);
            const int change = verdict == kCompatible ? 1 : verdict == kIncompatible ? -1 : 0;
            const char keep = verdict == kNoVerdict ? static_cast<char>(~0) : 0;
            m[a][b] = {verdict, static_cast<std::int8_t>(change), keep};
        }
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

constexpr Matrix<SignCell> kSignCells = MakeSignCells();
constexpr Matrix<AnimalCell> kAnimalCells = MakeAnimalCells();
constexpr AffinityCube kAffinities = MakeAffinities();
constexpr Matrix<char> kGrades = MakeGrades();
constexpr TallyCube kTally = MakeTally();

int TallyAt(int running, char grade, Column column) {
    return kTally[std::clamp(running, kMinScore, kMaxScore) - kMinScore][grade - 'a'][column];
}

}  // namespace

char SignPairVerdict(int sign1, int sign2) {
    return kSignCells[sign1][sign2].verdict;
}

char AnimalPairVerdict(int animal1, int animal2) {
    return kAnimalCells[animal1][animal2].verdict;
}

int DayAffinity(const PersonSigns& from, const PersonSigns& to) {
    return kAffinities[from.DayNumber][to.Date.Month][to.DayNumber];
}

char PairGradeOf(int birthNumber1, int birthNumber2) {
    return kGrades[birthNumber1][birthNumber2];
}

int TallyChange(int running, char grade, char signVerdict) {
    return TallyAt(running, grade, ColumnOf(signVerdict));
}

// The lookups are read directly rather than through the functions above, so that no step
// branches on the pair: a reading's inputs are as good as random to the branch predictor.
void ApplyPairRules(const PersonSigns& person1, const PersonSigns& person2, PairReading& reading,
                    PairTrace* trace) {
    const SignCell& sign = kSignCells[person1.WesternSign][person2.WesternSign];

    const AnimalCell& animal = kAnimalCells[person1.LunarAnimal][person2.LunarAnimal];
    const char yearMatch = static_cast<char>(animal.verdict | (reading.YearMatch & animal.keep));

    const int a = DayAffinity(person1, person2);
    const int b = DayAffinity(person2, person1);
    const int running = reading.Score + animal.change + a + b;

    const char grade = PairGradeOf(person1.BirthNumber, person2.BirthNumber);
    const int tally = TallyAt(running, grade, sign.column);
    const int penalty = YearMatchPenalty(running, grade, yearMatch);
    reading.Score = static_cast<std::int16_t>(running + tally - penalty);
    reading.YearMatch = yearMatch;

    if (trace) {
        *trace = PairTrace{sign.verdict, animal.change, a, b, running, grade, tally, -penalty};
    }
}
