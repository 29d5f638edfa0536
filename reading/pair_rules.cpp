#include "reading/pair_rules.h"

#include <algorithm>

// clang-format off
// Row = person 1's sign: {partners giving 'c'}, {partners giving 'i'}; every other sign has no rule.
constexpr std::array<PairRuleRow, 12> kSignPairRules = {{
    /*  1 */ {{5, 7, 9}, {2, 4, 6, 8, 10}},
    /*  2 */ {{4, 6, 8, 10, 12}, {1, 3, 5, 7, 9, 11}},
    /*  3 */ {{5, 7, 9, 11}, {2, 4, 6, 10, 12}},
    /*  4 */ {{2, 6, 8, 12}, {1, 3, 5, 7, 11}},
    /*  5 */ {{1, 3, 7, 9, 11}, {2, 4, 6, 8, 12}},
    /*  6 */ {{2, 4, 10}, {1, 3, 5, 9, 11}},
    /*  7 */ {{1, 3, 5, 9, 11}, {2, 4, 10}},
    /*  8 */ {{2, 4, 10, 12}, {1, 5, 9}},
    /*  9 */ {{1, 3, 5, 7, 11}, {2, 6, 8}},
    /* 10 */ {{2, 6, 8, 12}, {1, 3, 7, 11}},
    /* 11 */ {{3, 5, 7, 9}, {2, 4, 6, 10}},
    /* 12 */ {{2, 4, 8, 10}, {3, 5}},
}};

// Row = person 1's animal, read the same way.
constexpr std::array<PairRuleRow, 12> kAnimalPairRules = {{
    /*  1 */ {{5, 9, 10}, {4, 7}},
    /*  2 */ {{6, 9, 10}, {3, 5, 8, 11}},
    /*  3 */ {{7, 8, 11}, {2, 3, 9, 12}},
    /*  4 */ {{8, 12}, {1, 7, 10}},
    /*  5 */ {{1, 6, 9}, {2, 5, 11, 12}},
    /*  6 */ {{2, 5, 10}, {9, 11, 12}},
    /*  7 */ {{3, 11}, {1, 4, 10}},
    /*  8 */ {{3, 4, 12}, {2, 8, 9, 11}},
    /*  9 */ {{1, 2, 5}, {3, 6, 8, 12}},
    /* 10 */ {{1, 2, 6}, {4, 7, 10}},
    /* 11 */ {{3, 7, 12}, {2, 5, 6, 8}},
    /* 12 */ {{4, 8, 11}, {3, 5, 6, 9}},
}};

// Row = DayNumber r: favourable months, favourable day numbers,
// unfavourable months, unfavourable day numbers.
constexpr std::array<DayRuleRow, 9> kDayRuleTable = {{
    /* 1 */ {{2, 4, 8}, {2, 4, 5, 7}, {1, 5, 10}, {6, 8}},
    /* 2 */ {{3, 5, 7, 8, 10}, {1, 4, 6, 7}, {1, 4, 11}, {8, 9}},
    /* 3 */ {{3, 4, 5, 11, 12}, {3, 6, 8, 9}, {2, 6, 8, 9}, {4, 5}},
    /* 4 */ {{2, 6, 8}, {1, 2, 5, 7}, {1, 5, 10}, {3, 6, 8}},
    /* 5 */ {{2, 5, 6, 9, 10}, {1, 4, 6, 7, 9}, {1, 3, 12}, {3, 8}},
    /* 6 */ {{3, 5, 7, 10, 12}, {2, 3, 5, 6, 7, 9}, {1, 2, 8}, {1, 4}},
    /* 7 */ {{2, 5, 7, 8}, {1, 2, 4, 5, 6}, {1, 4, 11}, {8, 9}},
    /* 8 */ {{1, 3, 5, 10}, {3, 8}, {2, 6, 8, 9}, {1, 2, 4, 5, 7, 9}},
    /* 9 */ {{3, 4, 5, 7, 10, 11, 12}, {1, 3, 5, 6, 9}, {1, 7}, {2, 7, 8}},
}};

constexpr std::string_view kGradeTable =
    "babdcbccaaabbdbbbabbdccbbcadbcbcbabbcdccdbdabbbbbbadaacbbaddabacbcbaabcbaaabbaaba";

// Running score, grade: the change with SignVerdict 'c', with 'i', and with none.
constexpr std::array<TallyRow, 28> kScoreTally = {{
    {+3, 'a',  0, -1,  0},
    {+3, 'b',  0, -1,  0},
    {+3, 'c', -1, -1, -1},
    {+3, 'd', -1, -2, -1},
    {+2, 'a',  0,  0,  0},
    {+2, 'b',  0,  0,  0},
    {+2, 'c',  0, -1,  0},
    {+2, 'd', -2, -2, -2},
    {+1, 'a', +1, -1, +1},
    {+1, 'b', +1, -1, +1},
    {+1, 'c',  0, -1,  0},
    {+1, 'd', -1, -3, -2},
    { 0, 'a', +2, +1, +2},
    { 0, 'b', +1,  0, +1},
    { 0, 'c', +1,  0,  0},
    { 0, 'd', +2,  0, +2},
    {-1, 'a', +2, +1, +2},
    {-1, 'b', +2, +1, +2},
    {-1, 'c', +1,  0,  0},
    {-1, 'd', +1,  0,  0},
    {-2, 'a', +2, +2, +2},
    {-2, 'b', +2, +2, +2},
    {-2, 'c', +2, +1, +1},
    {-2, 'd',  0,  0,  0},
    {-3, 'a', +2, +2, +2},
    {-3, 'b', +1, +1, +1},
    {-3, 'c', +2, +1, +1},
    {-3, 'd', +1,  0,  0},
}};
// clang-format on

const std::array<PairRuleRow, 12> SignPairRules = kSignPairRules;
const std::array<PairRuleRow, 12> AnimalPairRules = kAnimalPairRules;
const std::array<DayRuleRow, 9> DayRuleTable = kDayRuleTable;
const std::string_view GradeTable = kGradeTable;
const std::array<TallyRow, 28> ScoreTally = kScoreTally;

namespace {

// The tables above, turned at compile time into direct lookups for the hot path: no search,
// no branch on the data (a reading's inputs are as good as random to the branch predictor),
// and rows of 16 so that an index is a shift.
constexpr int kRow = 16;

template <typename T>
using Matrix = std::array<std::array<T, kRow>, kRow>;

template <std::size_t N>
constexpr bool Contains(const std::array<std::int8_t, N>& list, int value) {
    return value != 0 && std::find(list.begin(), list.end(), value) != list.end();
}

// The tally's columns, in its order.
enum Column : std::uint8_t { kWithCompatible, kWithIncompatible, kWithNoVerdict };

constexpr std::array<char, 3> kVerdictOfColumn = {kCompatible, kIncompatible, kNoVerdict};

constexpr Column ColumnOf(char verdict) {
    return verdict == kCompatible     ? kWithCompatible
           : verdict == kIncompatible ? kWithIncompatible
                                      : kWithNoVerdict;
}

constexpr Matrix<Column> MakeColumns(const std::array<PairRuleRow, 12>& rules) {
    Matrix<Column> m{};
    for (auto& row : m)
        row.fill(kWithNoVerdict);
    for (int a = 1; a <= 12; ++a) {
        for (int b = 1; b <= 12; ++b) {
            const PairRuleRow& row = rules[a - 1];
            m[a][b] = Contains(row.compatible, b)     ? kWithCompatible
                      : Contains(row.incompatible, b) ? kWithIncompatible
                                                      : kWithNoVerdict;
        }
    }
    return m;
}

// What the animal rule does for one pair.
struct AnimalCell {
    char verdict;
    std::int8_t change;  // +1 for 'c', -1 for 'i', 0 without a rule
    char keep;           // all ones without a rule: the verdict already held stays
};

constexpr Matrix<AnimalCell> MakeAnimalCells() {
    constexpr std::array<AnimalCell, 3> kByColumn = {{
        {kCompatible, +1, 0},
        {kIncompatible, -1, 0},
        {kNoVerdict, 0, static_cast<char>(~0)},
    }};
    const Matrix<Column> columns = MakeColumns(kAnimalPairRules);
    Matrix<AnimalCell> m{};
    for (int a = 0; a < kRow; ++a) {
        for (int b = 0; b < kRow; ++b)
            m[a][b] = kByColumn[columns[a][b]];
    }
    return m;
}

// Affinity from a day number r to a person of the given month and day number: +1 for a
// favourable month or day number, -1 for an unfavourable one, both when both apply.
using AffinityCube = std::array<Matrix<std::int8_t>, 10>;

constexpr AffinityCube MakeAffinityCube() {
    AffinityCube cube{};
    for (int r = 1; r <= 9; ++r) {
        const DayRuleRow& row = kDayRuleTable[r - 1];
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

// Grades as 0 for 'a' to 3 for 'd'.
constexpr Matrix<std::uint8_t> MakeGrades() {
    Matrix<std::uint8_t> m{};
    for (int r = 1; r <= 9; ++r) {
        for (int c = 1; c <= 9; ++c)
            m[r][c] = static_cast<std::uint8_t>(kGradeTable[(r - 1) * 9 + (c - 1)] - 'a');
    }
    return m;
}

// [running score + 3][grade][column]
using TallyCube = std::array<std::array<std::array<std::int8_t, 4>, 4>, 7>;

constexpr TallyCube MakeTally() {
    TallyCube m{};
    for (const TallyRow& row : kScoreTally) {
        auto& cell = m[row.running - kMinScore][row.grade - 'a'];
        cell = {row.withCompatible, row.withIncompatible, row.withNoVerdict, 0};
    }
    return m;
}

constexpr Matrix<Column> kSignColumns = MakeColumns(kSignPairRules);
constexpr Matrix<AnimalCell> kAnimalCells = MakeAnimalCells();
constexpr AffinityCube kAffinity = MakeAffinityCube();
constexpr Matrix<std::uint8_t> kGrades = MakeGrades();
constexpr TallyCube kTally = MakeTally();

constexpr int kGradeD = 'd' - 'a';

inline int Affinity(const PersonSigns& from, const PersonSigns& to) {
    return kAffinity[from.DayNumber][to.Date.Month][to.DayNumber];
}

inline int Tally(int running, int grade, int column) {
    return kTally[std::clamp(running, kMinScore, kMaxScore) - kMinScore][grade][column];
}

}  // namespace

char SignPairVerdict(int sign1, int sign2) {
    return kVerdictOfColumn[kSignColumns[sign1][sign2]];
}

char AnimalPairVerdict(int animal1, int animal2) {
    return kAnimalCells[animal1][animal2].verdict;
}

int DayAffinity(const PersonSigns& from, const PersonSigns& to) {
    return Affinity(from, to);
}

char PairGradeOf(int birthNumber1, int birthNumber2) {
    return static_cast<char>('a' + kGrades[birthNumber1][birthNumber2]);
}

int TallyChange(int running, char grade, char signVerdict) {
    return Tally(running, grade - 'a', ColumnOf(signVerdict));
}

void ApplyPairRules(const PersonSigns& person1, const PersonSigns& person2, PairReading& reading,
                    PairTrace* trace) {
    const Column sign = kSignColumns[person1.WesternSign][person2.WesternSign];

    const AnimalCell& animal = kAnimalCells[person1.LunarAnimal][person2.LunarAnimal];
    const char yearMatch = static_cast<char>(animal.verdict | (reading.YearMatch & animal.keep));

    const int a = Affinity(person1, person2);
    const int b = Affinity(person2, person1);
    const int running = reading.Score + animal.change + a + b;

    const int grade = kGrades[person1.BirthNumber][person2.BirthNumber];
    const int tally = Tally(running, grade, sign);
    const int penalty = (running == -1) & (grade == kGradeD) & (yearMatch == kIncompatible);
    reading.Score = static_cast<std::int16_t>(running + tally - penalty);
    reading.YearMatch = yearMatch;

    if (trace) {
        *trace = PairTrace{kVerdictOfColumn[sign],         animal.change, a,       b, running,
                           static_cast<char>('a' + grade), tally,         -penalty};
    }
}
