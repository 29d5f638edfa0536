#pragma once
// The five pair rules that turn two persons' signs into a score and a lunar-year verdict.

#include <cstdint>

#include "reading/person_signs.h"
#include "reading/score_scale.h"

inline constexpr char kCompatible = 'c';
inline constexpr char kIncompatible = 'i';
inline constexpr char kNoVerdict = '\0';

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

// Rule 1 and rule 2: the verdict of the sign or animal table for person 1's and person 2's
// numbers (1..12): 'c', 'i' or none.
char SignPairVerdict(int sign1, int sign2);
char AnimalPairVerdict(int animal1, int animal2);
// Rule 3 in one direction: -1, 0 or +1.
int DayAffinity(const PersonSigns& from, const PersonSigns& to);
// Rule 4: the grade letter for the two birth numbers (1..9).
char PairGradeOf(int birthNumber1, int birthNumber2);
// Rule 5: the tally's change for a running score (-3..+3), a grade ('a'..'d') and a sign verdict.
int TallyChange(int running, char grade, char signVerdict);

// How the rules' findings make the result, every step of it.
struct ScoreSteps {
    int animalChange = 0;  // rule 2: -1, 0 or +1
    int running = 0;       // after rules 2 and 3
    int tally = 0;         // rule 5
    int penalty = 0;       // rule 5's further case: -1 or 0
    PairReading result;
};

// Rules 2, 3 and 5 on what rules 1 to 4 found: the sign verdict, the animal verdict, the sum of
// the two day affinities and the grade. `before` is the result as rule 2 finds it (Score 0 and
// YearMatch NUL when a reading starts); an animal pair without a rule leaves its YearMatch.
ScoreSteps CombineRules(char signVerdict, char animalVerdict, int dayChange, char grade,
                        PairReading before = {});

// All five rules in order. Expects Score 0 and YearMatch NUL in `reading`; leaves the final
// values there.
void ApplyPairRules(const PersonSigns& person1, const PersonSigns& person2, PairReading& reading,
                    PairTrace* trace = nullptr);
