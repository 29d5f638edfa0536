#pragma once
// The five pair rules that turn two persons' signs into a score and a lunar-year verdict.

#include <array>
#include <cstdint>
#include <string_view>

#include "reading/person_signs.h"

inline constexpr char kCompatible = 'c';
inline constexpr char kIncompatible = 'i';
inline constexpr char kNoVerdict = '\0';

inline constexpr int kMinScore = -3;
inline constexpr int kMaxScore = 3;

// The result of a reading as the main window keeps it.
struct PairReading {
    std::int16_t Score = 0;
    char YearMatch = kNoVerdict;
};

// How the rules reached their result, for explanations.
struct PairTrace {
    char SignVerdict = kNoVerdict;
    int AnimalChange = 0;  // -1, 0 or +1
    int DayAffinityA = 0;  // from person 1 to person 2
    int DayAffinityB = 0;  // from person 2 to person 1
    int RunningScore = 0;  // after the animal and day rules
    char PairGrade = 'a';
    int TallyChange = 0;       // from the tally table
    int YearMatchPenalty = 0;  // the extra -1 at running -1, grade 'd', YearMatch 'i'
};

// One row of a sign or animal pair table: the partners that give 'c' and those that give 'i'.
struct PairRuleRow {
    std::array<std::int8_t, 6> compatible;  // zero-padded
    std::array<std::int8_t, 6> incompatible;
};

struct DayRuleRow {
    std::array<std::int8_t, 7> favourableMonths;  // zero-padded
    std::array<std::int8_t, 6> favourableDays;
    std::array<std::int8_t, 4> unfavourableMonths;
    std::array<std::int8_t, 6> unfavourableDays;
};

struct TallyRow {
    std::int8_t running;
    char grade;
    std::int8_t withCompatible;
    std::int8_t withIncompatible;
    std::int8_t withNoVerdict;
};

extern const std::array<PairRuleRow, 12> SignPairRules;    // row = person 1's sign - 1
extern const std::array<PairRuleRow, 12> AnimalPairRules;  // row = person 1's animal - 1
extern const std::array<DayRuleRow, 9> DayRuleTable;       // row = DayNumber - 1
extern const std::string_view GradeTable;                  // 81 letters, row after row
extern const std::array<TallyRow, 28> ScoreTally;

// The verdict a pair table gives for person 1's and person 2's numbers (1..12).
char SignPairVerdict(int sign1, int sign2);
char AnimalPairVerdict(int animal1, int animal2);
int DayAffinity(const PersonSigns& from, const PersonSigns& to);
char PairGradeOf(int birthNumber1, int birthNumber2);
int TallyChange(int running, char grade, char signVerdict);

// Expects Score 0 and YearMatch NUL in `reading`; leaves the final values there.
void ApplyPairRules(const PersonSigns& person1, const PersonSigns& person2, PairReading& reading,
                    PairTrace* trace = nullptr);
