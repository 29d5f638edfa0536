// The six readings worked through by hand, in both orders, with every step of the rules.

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "reading/full_reading.h"

namespace {

constexpr char kNone = kNoVerdict;

struct Worked {
    const char* own;
    const char* partner;
    int sign1, sign2;
    char signVerdict;
    int animal1, animal2;
    int animalChange;
    int day1, day2;
    int a, b;
    int running;
    int birth1, birth2;
    char grade;
    int tally;
    int penalty;
    int score;
    char yearMatch;
};

void PrintTo(const Worked& w, std::ostream* os) {
    *os << w.own << " with " << w.partner;
}

std::ostream& operator<<(std::ostream& os, const Worked& w) {
    return os << w.own << " with " << w.partner;
}

// clang-format off
constexpr Worked kWorked[] = {
    // own        partner     signs      verdict  animals  rule 2  days  A   B  run  births grade tally pen score YearMatch
    {"05/21/94", "01/15/60",  3, 10, 'i',    9, 10,  0,   3, 6, +1, +1, +2,  4, 5, 'c', -1,  0, +1, kNone},
    {"04/02/58", "03/10/06",  1, 12, kNone,  9,  5, +1,   2, 1, +1, +1, +3,  2, 2, 'a',  0,  0, +3, 'c'},
    {"10/26/49", "11/13/67",  8,  8, kNone, 12,  6, -1,   8, 4, -1, -1, -3,  5, 2, 'd',  0,  0, -3, 'i'},
    {"11/20/27", "07/11/42",  8,  4, 'c',    2,  5, -1,   2, 2, +1, -1, -1,  5, 7, 'd', +1, -1, -1, 'i'},
    {"10/10/56", "08/30/83",  7,  6, kNone,  7, 10, -1,   1, 3, +1,  0,  0,  5, 5, 'd', +2,  0, +2, 'i'},
    {"01/20/98", "07/04/76", 11,  4, 'i',   12,  3, -1,   2, 4, +1,  0,  0,  3, 7, 'b',  0,  0,  0, 'i'},
};
// clang-format on

// The same reading with the two persons exchanged: A and B trade places, nothing else moves.
Worked Swapped(const Worked& w) {
    Worked s = w;
    s.own = w.partner;
    s.partner = w.own;
    s.sign1 = w.sign2;
    s.sign2 = w.sign1;
    s.animal1 = w.animal2;
    s.animal2 = w.animal1;
    s.day1 = w.day2;
    s.day2 = w.day1;
    s.a = w.b;
    s.b = w.a;
    s.birth1 = w.birth2;
    s.birth2 = w.birth1;
    return s;
}

void ExpectPerson(const PersonSigns& p, int sign, int animal, int day, int birth) {
    EXPECT_EQ(p.WesternSign, sign);
    EXPECT_EQ(p.LunarAnimal, animal);
    EXPECT_EQ(p.DayNumber, day);
    EXPECT_EQ(p.BirthNumber, birth);
}

void ExpectTrace(const PairTrace& t, const Worked& w) {
    EXPECT_EQ(t.SignVerdict, w.signVerdict);
    EXPECT_EQ(t.AnimalChange, w.animalChange);
    EXPECT_EQ(t.DayAffinityA, w.a);
    EXPECT_EQ(t.DayAffinityB, w.b);
    EXPECT_EQ(t.RunningScore, w.running);
    EXPECT_EQ(t.PairGrade, w.grade);
    EXPECT_EQ(t.TallyChange, w.tally);
    EXPECT_EQ(t.YearMatchPenalty, w.penalty);
}

void ExpectReading(const Worked& w) {
    const FullReading r = ReadBirthdates(w.own, w.partner);
    ASSERT_EQ(r.check, EntryCheck::Accepted);
    ExpectPerson(r.person1, w.sign1, w.animal1, w.day1, w.birth1);
    ExpectPerson(r.person2, w.sign2, w.animal2, w.day2, w.birth2);
    ExpectTrace(r.trace, w);
    EXPECT_EQ(r.result.Score, w.score);
    EXPECT_EQ(r.result.YearMatch, w.yearMatch);
}

// The steps the reading takes one by one, as the main window runs them.
PairReading StepByStep(const Worked& w, PairTrace& trace) {
    BirthdateBuffer own{};
    BirthdateBuffer partner{};
    std::string(w.own).copy(own, kBirthdateBufferSize - 1);
    std::string(w.partner).copy(partner, kBirthdateBufferSize - 1);
    const PersonSigns p1 = DerivePersonSigns(ParseBirthdate(own));
    const PersonSigns p2 = DerivePersonSigns(ParseBirthdate(partner));
    PairReading reading;
    ApplyPairRules(p1, p2, reading, &trace);
    return reading;
}

class WorkedReading : public testing::TestWithParam<Worked> {};

TEST_P(WorkedReading, InTheGivenOrder) {
    ExpectReading(GetParam());
}

TEST_P(WorkedReading, WithThePersonsExchanged) {
    ExpectReading(Swapped(GetParam()));
}

TEST_P(WorkedReading, StepByStepGivesTheSame) {
    for (const Worked& w : {GetParam(), Swapped(GetParam())}) {
        SCOPED_TRACE(testing::Message() << w);
        PairTrace trace;
        const PairReading reading = StepByStep(w, trace);
        ExpectTrace(trace, w);
        EXPECT_EQ(reading.Score, w.score);
        EXPECT_EQ(reading.YearMatch, w.yearMatch);
    }
}

TEST_P(WorkedReading, WithoutTraceGivesTheSame) {
    const FullReading full = ReadBirthdates(GetParam().own, GetParam().partner);
    PairReading reading;
    ApplyPairRules(full.person1, full.person2, reading);
    EXPECT_EQ(reading.Score, GetParam().score);
    EXPECT_EQ(reading.YearMatch, GetParam().yearMatch);
}

TEST_P(WorkedReading, ScoreIsRunningPlusTallyPlusPenalty) {
    const Worked& w = GetParam();
    EXPECT_EQ(w.running, w.animalChange + w.a + w.b);
    EXPECT_EQ(w.score, w.running + w.tally + w.penalty);
    EXPECT_EQ(TallyChange(w.running, w.grade, w.signVerdict), w.tally);
    EXPECT_EQ(PairGradeOf(w.birth1, w.birth2), w.grade);
    EXPECT_EQ(SignPairVerdict(w.sign1, w.sign2), w.signVerdict);
}

INSTANTIATE_TEST_SUITE_P(SixReadings, WorkedReading, testing::ValuesIn(kWorked));

TEST(PairRules, IdenticalBirthdatesHaveNoSignVerdict) {
    for (const char* date : {"05/21/94", "01/01/01", "12/31/99", "02/29/96"}) {
        const FullReading r = ReadBirthdates(date, date);
        ASSERT_EQ(r.check, EntryCheck::Accepted) << date;
        EXPECT_EQ(r.trace.SignVerdict, kNoVerdict) << date;
    }
}

TEST(PairRules, AnimalsWithoutRuleLeaveYearMatchEmpty) {
    // 1994 (dog, 9) and 1960 after its new year (rat, 11) have no animal rule.
    const FullReading r = ReadBirthdates("05/21/94", "03/01/60");
    ASSERT_EQ(r.check, EntryCheck::Accepted);
    ASSERT_EQ(AnimalPairVerdict(r.person1.LunarAnimal, r.person2.LunarAnimal), kNoVerdict);
    EXPECT_EQ(r.trace.AnimalChange, 0);
    EXPECT_EQ(r.result.YearMatch, kNoVerdict);
}

TEST(PairRules, AnimalsWithoutRuleChangeNeitherResult) {
    // Rule 2 only sets YearMatch when the animals have a rule; otherwise it leaves it alone.
    const FullReading r = ReadBirthdates("05/21/94", "03/01/60");
    ASSERT_EQ(r.check, EntryCheck::Accepted);
    for (char held : {kCompatible, kIncompatible}) {
        PairReading reading{0, held};
        ApplyPairRules(r.person1, r.person2, reading);
        EXPECT_EQ(reading.YearMatch, held);
    }
}

TEST(PairRules, RejectedTextsGiveNoReading) {
    const FullReading r = ReadBirthdates("05/21/94", "13/01/94");
    EXPECT_EQ(r.check, EntryCheck::PartnerIncorrect);
    EXPECT_EQ(r.result.Score, 0);
    EXPECT_EQ(r.result.YearMatch, kNoVerdict);
}

}  // namespace
