// The six readings worked through by hand, in both orders, with every step of the rules.

#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "reading/full_reading.h"
#include "reading/partner_rank.h"
#include "reading/worked_reading.h"
#include "tests/support/hand_worked.h"
#include "tests/support/worked_texts.h"

namespace {

// The same reading with the two persons exchanged: A and B trade places, nothing else moves.
HandWorked Swapped(const HandWorked& w) {
    // Starts from a full copy, so the values that belong to the pair (verdicts, grade, tally,
    // penalty, score) stay as they are. The running score may stay too, since it is animalChange +
    // a + b and the order of a and b does not alter the sum.
    HandWorked s = w;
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

void ExpectTrace(const PairTrace& t, const HandWorked& w) {
    EXPECT_EQ(t.SignVerdict, w.signVerdict);
    EXPECT_EQ(t.AnimalChange, w.animalChange);
    EXPECT_EQ(t.DayAffinityA, w.a);
    EXPECT_EQ(t.DayAffinityB, w.b);
    EXPECT_EQ(t.RunningScore, w.running);
    EXPECT_EQ(t.PairGrade, w.grade);
    EXPECT_EQ(t.TallyChange, w.tally);
    EXPECT_EQ(t.YearMatchPenalty, w.penalty);
}

void ExpectReading(const HandWorked& w) {
    const FullReading r = ReadBirthdates(w.own, w.partner);
    // Fatal, because a rejected pair has no signs worth comparing. It leaves only this helper, not
    // the calling test, so a caller that goes on afterwards would still run.
    ASSERT_EQ(r.check, EntryCheck::Accepted);
    ExpectPerson(r.person1, w.sign1, w.animal1, w.day1, w.birth1);
    ExpectPerson(r.person2, w.sign2, w.animal2, w.day2, w.birth2);
    ExpectTrace(r.trace, w);
    EXPECT_EQ(r.result.Score, w.score);
    EXPECT_EQ(r.result.YearMatch, w.yearMatch);
}

// The steps the reading takes one by one, as the main window runs them.
PairReading StepByStep(const HandWorked& w, PairTrace& trace) {
    BirthdateBuffer own{};
    BirthdateBuffer partner{};
    // std::string::copy writes no terminator. The buffers start zeroed and at most
    // kBirthdateBufferSize - 1 characters go in, so the last byte stays '\0' for ParseBirthdate.
    std::string(w.own).copy(own, kBirthdateBufferSize - 1);
    std::string(w.partner).copy(partner, kBirthdateBufferSize - 1);
    const PersonSigns p1 = DerivePersonSigns(ParseBirthdate(own));
    const PersonSigns p2 = DerivePersonSigns(ParseBirthdate(partner));
    PairReading reading;
    ApplyPairRules(p1, p2, reading, &trace);
    return reading;
}

// Holds no state of its own; each TEST_P below runs once for each entry of kHandWorked.
class WorkedReading : public testing::TestWithParam<HandWorked> {};

TEST_P(WorkedReading, InTheGivenOrder) {
    ExpectReading(GetParam());
}

// Shows that the rules treat both persons alike: only the personal values trade places, while the
// expected score and year match are the same as in the given order.
TEST_P(WorkedReading, WithThePersonsExchanged) {
    ExpectReading(Swapped(GetParam()));
}

TEST_P(WorkedReading, StepByStepGivesTheSame) {
    // The braced list holds copies that live as long as the loop, so the reference to the
    // temporary from Swapped stays valid.
    for (const HandWorked& w : {GetParam(), Swapped(GetParam())}) {
        // Failures inside ExpectTrace are reported at the helper's own lines, so this adds which
        // reading and which order was being checked.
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
    // The trace argument is left out here. Asking for a trace must only record the steps and never
    // alter the score or the year match.
    ApplyPairRules(full.person1, full.person2, reading);
    EXPECT_EQ(reading.Score, GetParam().score);
    EXPECT_EQ(reading.YearMatch, GetParam().yearMatch);
}

// Checks the hand-worked numbers against each other first, then feeds them to the single rule
// functions. A failure here points to a wrong table entry or to one rule, where ExpectReading only
// shows that the whole differs. TallyChange takes the running score, as it stands before tally and
// penalty are added.
TEST_P(WorkedReading, ScoreIsRunningPlusTallyPlusPenalty) {
    const HandWorked& w = GetParam();
    EXPECT_EQ(w.running, w.animalChange + w.a + w.b);
    EXPECT_EQ(w.score, w.running + w.tally + w.penalty);
    EXPECT_EQ(TallyChange(w.running, w.grade, w.signVerdict), w.tally);
    EXPECT_EQ(PairGradeOf(w.birth1, w.birth2), w.grade);
    EXPECT_EQ(SignPairVerdict(w.sign1, w.sign2), w.signVerdict);
}

INSTANTIATE_TEST_SUITE_P(SixReadings, WorkedReading, testing::ValuesIn(kHandWorked));

TEST(PairRules, IdenticalBirthdatesHaveNoSignVerdict) {
    // Besides an ordinary date, these are the first and last dates of the default range and a leap
    // day.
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
    // Guards the premise: if this pair ever gained an animal rule, the expectations below would no
    // longer be about animals without one.
    ASSERT_EQ(AnimalPairVerdict(r.person1.LunarAnimal, r.person2.LunarAnimal), kNoVerdict);
    EXPECT_EQ(r.trace.AnimalChange, 0);
    EXPECT_EQ(r.result.YearMatch, kNoVerdict);
}

TEST(PairRules, AnimalsWithoutRuleChangeNeitherResult) {
    // Rule 2 only sets YearMatch when the animals have a rule; otherwise it leaves it alone.
    const FullReading r = ReadBirthdates("05/21/94", "03/01/60");
    ASSERT_EQ(r.check, EntryCheck::Accepted);
    // A reading that starts at kNoVerdict could not tell a value left alone from one cleared.
    // Starting from each of the two real verdicts shows that neither is overwritten.
    for (char held : {kCompatible, kIncompatible}) {
        PairReading reading{0, held};
        ApplyPairRules(r.person1, r.person2, reading);
        EXPECT_EQ(reading.YearMatch, held);
    }
}

TEST(PairRules, RejectedTextsGiveNoReading) {
    const FullReading r = ReadBirthdates("05/21/94", "13/01/94");
    EXPECT_EQ(r.check, EntryCheck::PartnerIncorrect);
    // A score of 0 also lies on the scale from -3 to +3, so a caller has to look at check and
    // cannot recognise a rejection by the score.
    EXPECT_EQ(r.result.Score, 0);
    EXPECT_EQ(r.result.YearMatch, kNoVerdict);
}

TEST(WorkedReadingText, ReadsStepByStepInSentences) {
    const FullReading r = ReadBirthdates("05/21/94", "01/15/60");
    ASSERT_EQ(r.check, EntryCheck::Accepted);
    EXPECT_EQ(ExplainText(r, ReadingRank(r)), kWorkedGeminiWithCapricorn);
}

TEST(WorkedReadingText, ItsRankCountsTheCalendarsPartners) {
    using namespace std::chrono;
    int lower = 0, same = 0, all = 0;
    // Steps through sys_days so that month ends and leap days come from the calendar. The 99 years
    // give 99 * 365 + 24 leap days = 36159 dates.
    for (sys_days d = year{1901} / January / 1; d <= year{1999} / December / 31; d += days{1}) {
        const year_month_day ymd{d};
        const std::string partner = std::to_string(static_cast<unsigned>(ymd.month())) + "/" +
                                    std::to_string(static_cast<unsigned>(ymd.day())) + "/" +
                                    std::to_string(static_cast<int>(ymd.year()));
        const int score = ReadBirthdates("05/21/94", partner).result.Score;
        // A comparison adds 0 or 1. Partners that score above 1 are not counted apart: 36159 -
        // 15594 - 6752 leaves 13813 of them.
        lower += score < 1;
        same += score == 1;
        ++all;
    }
    EXPECT_EQ(all, 36159);
    EXPECT_EQ(lower, 15594);
    EXPECT_EQ(same, 6752);
}

TEST(WorkedReadingText, EveryRuleSaysWhatItFound) {
    // 10/10/56 with 08/30/83: no sign rule, and the partner's day number is neutral.
    const FullReading r = ReadBirthdates("10/10/56", "08/30/83");
    const std::string text = ExplainText(r, ReadingRank(r));
    // Fragments, so wording between them is free to change. They follow one score: the animals
    // bring it to -1, the day numbers add 1 to reach 0, and the tally of +2 ends at +2.
    for (const char* sentence : {
             "1. Sun signs: Libra and Virgo have no rule. No change yet: this chooses the\n",
             "2. Lunar years: Monkey and Pig are incompatible: -1. Score -1.\n",
             "Your partner's day number 3 neither suits nor clashes with\n",
             "4. Birth numbers: 5 and 5 give grade d (a is the best, d the weakest).",
             "5. Tally: at a score of 0 with grade d and sun signs without a rule: +2.\n",
             "Score: +2 on the scale from -3 to +3.\n",
             "Verdict: Good Compatibility !\n",
         }) {
        EXPECT_NE(text.find(sentence), std::string::npos) << sentence << "\nin\n" << text;
    }
}

}  // namespace
