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

// The tables above, turned at compile time into direct lookups for the hot path.
using VerdictMatrix = std::array<std::array<char, 13>, 13>;

template <std::size_t N>
constexpr bool Contains(const std::array<std::int8_t, N>& list, int value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

constexpr VerdictMatrix MakeVerdictMatrix(const std::array<PairRuleRow, 12>& rules) {
    VerdictMatrix m{};
    for (int a = 1; a <= 12; ++a) {
        for (int b = 1; b <= 12; ++b) {
            const PairRuleRow& row = rules[a - 1];
            m[a][b] = Contains(row.compatible, b)     ? kCompatible
                      : Contains(row.incompatible, b) ? kIncompatible
                                                      : kNoVerdict;
        }
    }
    return m;
}

template <std::size_t N>
constexpr std::uint16_t Mask(const std::array<std::int8_t, N>& list) {
    std::uint16_t mask = 0;
    for (std::int8_t v : list) {
        if (v != 0) mask |= static_cast<std::uint16_t>(1u << v);
    }
    return mask;
}

struct DayMasks {
    std::uint16_t goodMonths, goodDays, badMonths, badDays;
};

constexpr std::array<DayMasks, 10> MakeDayMasks() {
    std::array<DayMasks, 10> masks{};
    for (int r = 1; r <= 9; ++r) {
        const DayRuleRow& row = kDayRuleTable[r - 1];
        masks[r] = {Mask(row.favourableMonths), Mask(row.favourableDays),
                    Mask(row.unfavourableMonths), Mask(row.unfavourableDays)};
    }
    return masks;
}

using TallyMatrix = std::array<std::array<std::array<std::int8_t, 3>, 4>, 7>;

constexpr int VerdictColumn(char verdict) {
    return verdict == kCompatible ? 0 : verdict == kIncompatible ? 1 : 2;
}

constexpr TallyMatrix MakeTallyMatrix() {
    TallyMatrix m{};
    for (const TallyRow& row : kScoreTally) {
        auto& cell = m[row.running - kMinScore][row.grade - 'a'];
        cell = {row.withCompatible, row.withIncompatible, row.withNoVerdict};
    }
    return m;
}

constexpr VerdictMatrix kSignVerdicts = MakeVerdictMatrix(kSignPairRules);
constexpr VerdictMatrix kAnimalVerdicts = MakeVerdictMatrix(kAnimalPairRules);
constexpr std::array<DayMasks, 10> kDayMasks = MakeDayMasks();
constexpr TallyMatrix kTally = MakeTallyMatrix();

constexpr bool Bit(std::uint16_t mask, int n) {
    return (mask >> n) & 1u;
}

}  // namespace

char SignPairVerdict(int sign1, int sign2) {
    return kSignVerdicts[sign1][sign2];
}

char AnimalPairVerdict(int animal1, int animal2) {
    return kAnimalVerdicts[animal1][animal2];
}

int DayAffinity(const PersonSigns& from, const PersonSigns& to) {
    const DayMasks& m = kDayMasks[from.DayNumber];
    const int month = to.Date.Month;
    const int day = to.DayNumber;
    const bool good = Bit(m.goodMonths, month) || Bit(m.goodDays, day);
    const bool bad = Bit(m.badMonths, month) || Bit(m.badDays, day);
    return int{good} - int{bad};
}

char PairGradeOf(int birthNumber1, int birthNumber2) {
    return kGradeTable[(birthNumber1 - 1) * 9 + (birthNumber2 - 1)];
}

int TallyChange(int running, char grade, char signVerdict) {
    const int row = std::clamp(running, kMinScore, kMaxScore) - kMinScore;
    return kTally[row][grade - 'a'][VerdictColumn(signVerdict)];
}

void ApplyPairRules(const PersonSigns& person1, const PersonSigns& person2, PairReading& reading,
                    PairTrace* trace) {
    const char signVerdict = SignPairVerdict(person1.WesternSign, person2.WesternSign);

    const char animalVerdict = AnimalPairVerdict(person1.LunarAnimal, person2.LunarAnimal);
    const int animalChange = animalVerdict == kCompatible     ? 1
                             : animalVerdict == kIncompatible ? -1
                                                              : 0;
    if (animalVerdict != kNoVerdict) reading.YearMatch = animalVerdict;

    const int a = DayAffinity(person1, person2);
    const int b = DayAffinity(person2, person1);
    const int running = reading.Score + animalChange + a + b;

    const char grade = PairGradeOf(person1.BirthNumber, person2.BirthNumber);
    const int tally = TallyChange(running, grade, signVerdict);
    const int penalty = running == -1 && grade == 'd' && reading.YearMatch == kIncompatible;
    reading.Score = static_cast<std::int16_t>(running + tally - penalty);

    if (trace) {
        *trace = PairTrace{signVerdict, animalChange, a, b, running, grade, tally, -penalty};
    }
}
