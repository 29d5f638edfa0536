// The five pair rules, each a plain search of its table as printed.

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz_check.h"
#include "reading_oracle.h"

namespace {

// Person 1's number, then the partners giving 'c', those giving 'i', and those with no rule.
struct PairRow {
    int number;
    std::vector<int> compatible;
    std::vector<int> incompatible;
    std::vector<int> noRule;
};

const std::vector<PairRow> kSignRows = {
    {1, {5, 7, 9}, {2, 4, 6, 8, 10}, {1, 3, 11, 12}},
    {2, {4, 6, 8, 10, 12}, {1, 3, 5, 7, 9, 11}, {2}},
    {3, {5, 7, 9, 11}, {2, 4, 6, 10, 12}, {1, 3, 8}},
    {4, {2, 6, 8, 12}, {1, 3, 5, 7, 11}, {4, 9, 10}},
    {5, {1, 3, 7, 9, 11}, {2, 4, 6, 8, 12}, {5, 10}},
    {6, {2, 4, 10}, {1, 3, 5, 9, 11}, {6, 7, 8, 12}},
    {7, {1, 3, 5, 9, 11}, {2, 4, 10}, {6, 7, 8, 12}},
    {8, {2, 4, 10, 12}, {1, 5, 9}, {3, 6, 7, 8, 11}},
    {9, {1, 3, 5, 7, 11}, {2, 6, 8}, {4, 9, 10, 12}},
    {10, {2, 6, 8, 12}, {1, 3, 7, 11}, {4, 5, 9, 10}},
    {11, {3, 5, 7, 9}, {2, 4, 6, 10}, {1, 8, 11, 12}},
    {12, {2, 4, 8, 10}, {3, 5}, {1, 6, 7, 9, 11, 12}},
};

const std::vector<PairRow> kAnimalRows = {
    {1, {5, 9, 10}, {4, 7}, {1, 2, 3, 6, 8, 11, 12}},
    {2, {6, 9, 10}, {3, 5, 8, 11}, {1, 2, 4, 7, 12}},
    {3, {7, 8, 11}, {2, 3, 9, 12}, {1, 4, 5, 6, 10}},
    {4, {8, 12}, {1, 7, 10}, {2, 3, 4, 5, 6, 9, 11}},
    {5, {1, 6, 9}, {2, 5, 11, 12}, {3, 4, 7, 8, 10}},
    {6, {2, 5, 10}, {9, 11, 12}, {1, 3, 4, 6, 7, 8}},
    {7, {3, 11}, {1, 4, 10}, {2, 5, 6, 7, 8, 9, 12}},
    {8, {3, 4, 12}, {2, 8, 9, 11}, {1, 5, 6, 7, 10}},
    {9, {1, 2, 5}, {3, 6, 8, 12}, {4, 7, 9, 10, 11}},
    {10, {1, 2, 6}, {4, 7, 10}, {3, 5, 8, 9, 11, 12}},
    {11, {3, 7, 12}, {2, 5, 6, 8}, {1, 4, 9, 10, 11}},
    {12, {4, 8, 11}, {3, 5, 6, 9}, {1, 2, 7, 10, 12}},
};

// Day number r: favourable months and day numbers, unfavourable months and day numbers.
struct DayRow {
    int r;
    std::vector<int> goodMonths;
    std::vector<int> goodDays;
    std::vector<int> badMonths;
    std::vector<int> badDays;
};

const std::vector<DayRow> kDayRows = {
    {1, {2, 4, 8}, {2, 4, 5, 7}, {1, 5, 10}, {6, 8}},
    {2, {3, 5, 7, 8, 10}, {1, 4, 6, 7}, {1, 4, 11}, {8, 9}},
    {3, {3, 4, 5, 11, 12}, {3, 6, 8, 9}, {2, 6, 8, 9}, {4, 5}},
    {4, {2, 6, 8}, {1, 2, 5, 7}, {1, 5, 10}, {3, 6, 8}},
    {5, {2, 5, 6, 9, 10}, {1, 4, 6, 7, 9}, {1, 3, 12}, {3, 8}},
    {6, {3, 5, 7, 10, 12}, {2, 3, 5, 6, 7, 9}, {1, 2, 8}, {1, 4}},
    {7, {2, 5, 7, 8}, {1, 2, 4, 5, 6}, {1, 4, 11}, {8, 9}},
    {8, {1, 3, 5, 10}, {3, 8}, {2, 6, 8, 9}, {1, 2, 4, 5, 7, 9}},
    {9, {3, 4, 5, 7, 10, 11, 12}, {1, 3, 5, 6, 9}, {1, 7}, {2, 7, 8}},
};

// Row = person 1's birth number, column = person 2's.
constexpr char kGradeGrid[9][9] = {
    {'b', 'a', 'b', 'd', 'c', 'b', 'c', 'c', 'a'},  // 1
    {'a', 'a', 'b', 'b', 'd', 'b', 'b', 'b', 'a'},  // 2
    {'b', 'b', 'd', 'c', 'c', 'b', 'b', 'c', 'a'},  // 3
    {'d', 'b', 'c', 'b', 'c', 'b', 'a', 'b', 'b'},  // 4
    {'c', 'd', 'c', 'c', 'd', 'b', 'd', 'a', 'b'},  // 5
    {'b', 'b', 'b', 'b', 'b', 'a', 'd', 'a', 'a'},  // 6
    {'c', 'b', 'b', 'a', 'd', 'd', 'a', 'b', 'a'},  // 7
    {'c', 'b', 'c', 'b', 'a', 'a', 'b', 'c', 'b'},  // 8
    {'a', 'a', 'a', 'b', 'b', 'a', 'a', 'b', 'a'},  // 9
};

// The same grid as it is stored, row after row: the two must agree.
constexpr std::string_view kStoredGrades =
    "babdcbccaaabbdbbbabbdccbbcadbcbcbabbcdccdbdabbbbbbadaacbbaddabacbcbaabcbaaabbaaba";

// Running score, grade, then the change with SignVerdict 'c', with 'i' and with none.
struct TallyRow {
    int running;
    char grade;
    int withCompatible;
    int withIncompatible;
    int withNone;
};

constexpr TallyRow kTallyRows[] = {
    {+3, 'a', 0, -1, 0},   {+3, 'b', 0, -1, 0},   {+3, 'c', -1, -1, -1}, {+3, 'd', -1, -2, -1},
    {+2, 'a', 0, 0, 0},    {+2, 'b', 0, 0, 0},    {+2, 'c', 0, -1, 0},   {+2, 'd', -2, -2, -2},
    {+1, 'a', +1, -1, +1}, {+1, 'b', +1, -1, +1}, {+1, 'c', 0, -1, 0},   {+1, 'd', -1, -3, -2},
    {0, 'a', +2, +1, +2},  {0, 'b', +1, 0, +1},   {0, 'c', +1, 0, 0},    {0, 'd', +2, 0, +2},
    {-1, 'a', +2, +1, +2}, {-1, 'b', +2, +1, +2}, {-1, 'c', +1, 0, 0},   {-1, 'd', +1, 0, 0},
    {-2, 'a', +2, +2, +2}, {-2, 'b', +2, +2, +2}, {-2, 'c', +2, +1, +1}, {-2, 'd', 0, 0, 0},
    {-3, 'a', +2, +2, +2}, {-3, 'b', +1, +1, +1}, {-3, 'c', +2, +1, +1}, {-3, 'd', +1, 0, 0},
};

bool Has(const std::vector<int>& list, long value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

// 'c', 'i' or NUL; a partner that is in none of the row's three lists is a fault here.
char Verdict(const std::vector<PairRow>& rows, int number, int partner) {
    for (const PairRow& row : rows) {
        if (row.number != number) continue;
        if (Has(row.compatible, partner)) return 'c';
        if (Has(row.incompatible, partner)) return 'i';
        FUZZ_CHECK(Has(row.noRule, partner));
        return '\0';
    }
    FuzzFailure("a number the pair table covers", __FILE__, __LINE__);
}

void AddPairTableFaults(std::string_view name, const std::vector<PairRow>& rows,
                        std::vector<std::string>& faults) {
    if (rows.size() != 12) faults.push_back(std::string(name) + " table lacks rows");
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const PairRow& row = rows[i];
        const std::string where = std::string(name) + " row " + std::to_string(row.number);
        if (row.number != static_cast<int>(i) + 1) faults.push_back(where + " out of order");
        for (int partner = 1; partner <= 12; ++partner) {
            const int lists = int{Has(row.compatible, partner)} +
                              int{Has(row.incompatible, partner)} + int{Has(row.noRule, partner)};
            if (lists != 1)
                faults.push_back(where + " lists " + std::to_string(partner) + " wrong");
        }
        const std::size_t listed =
            row.compatible.size() + row.incompatible.size() + row.noRule.size();
        if (listed != 12) faults.push_back(where + " lists a partner twice or one outside 1-12");
    }
    for (const PairRow& row : rows) {
        for (const PairRow& other : rows) {
            const bool ab = Has(row.compatible, other.number);
            const bool ba = Has(other.compatible, row.number);
            const bool abI = Has(row.incompatible, other.number);
            const bool baI = Has(other.incompatible, row.number);
            if (ab != ba || abI != baI) faults.push_back(std::string(name) + " not symmetric");
        }
    }
}

void AddDayTableFaults(std::vector<std::string>& faults) {
    if (kDayRows.size() != 9) faults.push_back("day rule table lacks rows");
    const auto within = [](const std::vector<int>& list, int high) {
        return std::all_of(list.begin(), list.end(), [&](int v) { return v >= 1 && v <= high; });
    };
    for (std::size_t i = 0; i < kDayRows.size(); ++i) {
        const DayRow& row = kDayRows[i];
        if (row.r != static_cast<int>(i) + 1) faults.push_back("day rule rows out of order");
        if (!within(row.goodMonths, 12) || !within(row.badMonths, 12) || !within(row.goodDays, 9) ||
            !within(row.badDays, 9))
            faults.push_back("day rule row " + std::to_string(row.r) + " out of range");
    }
}

void AddGradeFaults(std::vector<std::string>& faults) {
    if (kStoredGrades.size() != 81) faults.push_back("stored grades not 81 letters");
    for (int r = 0; r < 9; ++r) {
        for (int c = 0; c < 9; ++c) {
            const char grade = kGradeGrid[r][c];
            const std::string cell = std::to_string(r + 1) + "," + std::to_string(c + 1);
            if (grade < 'a' || grade > 'd') faults.push_back("grade " + cell + " not a-d");
            if (grade != kGradeGrid[c][r]) faults.push_back("grade " + cell + " not symmetric");
            if (kStoredGrades.size() == 81 && grade != kStoredGrades[r * 9 + c])
                faults.push_back("grade " + cell + " differs from the stored letters");
        }
    }
}

void AddTallyFaults(std::vector<std::string>& faults) {
    for (int running = -3; running <= 3; ++running) {
        for (char grade = 'a'; grade <= 'd'; ++grade) {
            const auto n = std::count_if(
                std::begin(kTallyRows), std::end(kTallyRows),
                [&](const TallyRow& row) { return row.running == running && row.grade == grade; });
            const std::string row = std::to_string(running) + " " + grade;
            if (n != 1) faults.push_back("tally row " + row + " not there once");
        }
    }
    for (const TallyRow& row : kTallyRows) {
        const int penalty = row.running == -1 && row.grade == 'd' ? -1 : 0;
        for (const int change : {row.withCompatible, row.withIncompatible, row.withNone}) {
            const int low = row.running + change + penalty;
            const int high = row.running + change;
            if (low < -3 || high > 3) faults.push_back("tally row leaves -3..+3");
        }
    }
}

}  // namespace

char OracleSignVerdict(int sign1, int sign2) {
    return Verdict(kSignRows, sign1, sign2);
}

char OracleAnimalVerdict(int animal1, int animal2) {
    return Verdict(kAnimalRows, animal1, animal2);
}

int OracleDayAffinity(const OraclePerson& from, const OraclePerson& to) {
    for (const DayRow& row : kDayRows) {
        if (row.r != from.dayNumber) continue;
        int affinity = 0;
        if (Has(row.goodMonths, to.month) || Has(row.goodDays, to.dayNumber)) affinity += 1;
        if (Has(row.badMonths, to.month) || Has(row.badDays, to.dayNumber)) affinity -= 1;
        return affinity;
    }
    FuzzFailure("a day number the day rule table covers", __FILE__, __LINE__);
}

char OracleGrade(int birthNumber1, int birthNumber2) {
    FUZZ_CHECK(birthNumber1 >= 1 && birthNumber1 <= 9 && birthNumber2 >= 1 && birthNumber2 <= 9);
    return kGradeGrid[birthNumber1 - 1][birthNumber2 - 1];
}

int OracleTally(int running, char grade, char signVerdict) {
    for (const TallyRow& row : kTallyRows) {
        if (row.running != running || row.grade != grade) continue;
        if (signVerdict == 'c') return row.withCompatible;
        if (signVerdict == 'i') return row.withIncompatible;
        return row.withNone;
    }
    FuzzFailure("a running score and grade the tally covers", __FILE__, __LINE__);
}

OracleReading OracleRead(const OraclePerson& person1, const OraclePerson& person2) {
    OracleReading r{person1, person2};
    r.signVerdict = OracleSignVerdict(person1.westernSign, person2.westernSign);
    r.animalVerdict = OracleAnimalVerdict(person1.lunarAnimal, person2.lunarAnimal);
    r.animalChange = r.animalVerdict == 'c' ? 1 : r.animalVerdict == 'i' ? -1 : 0;
    r.yearMatch = r.animalVerdict;
    r.dayAffinityA = OracleDayAffinity(person1, person2);
    r.dayAffinityB = OracleDayAffinity(person2, person1);
    r.runningScore = r.animalChange + r.dayAffinityA + r.dayAffinityB;
    r.pairGrade = OracleGrade(person1.birthNumber, person2.birthNumber);
    r.tallyChange = OracleTally(r.runningScore, r.pairGrade, r.signVerdict);
    if (r.runningScore == -1 && r.pairGrade == 'd' && r.yearMatch == 'i') r.yearMatchPenalty = -1;
    r.score = r.runningScore + r.tallyChange + r.yearMatchPenalty;
    return r;
}

std::vector<std::string> OraclePairTableFaults() {
    std::vector<std::string> faults;
    AddPairTableFaults("sign", kSignRows, faults);
    AddPairTableFaults("animal", kAnimalRows, faults);
    for (int sign = 1; sign <= 12; ++sign) {
        if (OracleSignVerdict(sign, sign) != '\0')
            faults.push_back("a sign with a rule of its own");
    }
    AddDayTableFaults(faults);
    AddGradeFaults(faults);
    AddTallyFaults(faults);
    return faults;
}
