// --explain: the worked readings step by step, and the rank among every partner date.

#include <gtest/gtest.h>

#include <chrono>

#include "reading/full_reading.h"
#include "tests/cli/cli_run.h"
#include "tests/support/run_program.h"
#include "tests/support/strict_json.h"

namespace {

// Runs the command-line program with --explain and holds its JSON and its sentences to values
// fixed here. The rows of kWorked drive the JSON test and the line-length test, the JSON one in
// both orders of the two dates. ScoresOfAllPartners calls the reading library directly, so the
// rank tests compare the program's counts with a tally made outside it. kPenaltyReading is
// compared whole with the program's text, and the share and count of lower scores in it are
// checked again from that tally.
struct Worked {
    std::string own, partner;
    int sign1, sign2;
    char signVerdict;  // 'n' for none
    int animal1, animal2;
    int animalChange;
    int day1, day2, a, b, running;
    int birth1, birth2;
    char grade;
    int tally, penalty, score;
    char yearMatch;  // 'n' for none
};

// In each row `running` is animalChange + a + b, and `score` is running + tally + penalty. The
// first gives 0 + 1 + 1 = 2, then 2 - 1 + 0 = 1; the fourth gives -1 + 1 - 1 = -1, then -1 + 1 - 1
// = -1, and is the one row with a penalty. Day 21 makes day number 2 + 1 = 3, and 05/21/1994 makes
// birth number 31, then 3 + 1 = 4. A new row has to keep these sums.
const Worked kWorked[] = {
    {"05/21/94", "01/15/60", 3, 10, 'i', 9, 10, 0, 3, 6, 1, 1, 2, 4, 5, 'c', -1, 0, 1, 'n'},
    {"04/02/58", "03/10/06", 1, 12, 'n', 9, 5, 1, 2, 1, 1, 1, 3, 2, 2, 'a', 0, 0, 3, 'c'},
    {"10/26/49", "11/13/67", 8, 8, 'n', 12, 6, -1, 8, 4, -1, -1, -3, 5, 2, 'd', 0, 0, -3, 'i'},
    {"11/20/27", "07/11/42", 8, 4, 'c', 2, 5, -1, 2, 2, 1, -1, -1, 5, 7, 'd', 1, -1, -1, 'i'},
    {"10/10/56", "08/30/83", 7, 6, 'n', 7, 10, -1, 1, 3, 1, 0, 0, 5, 5, 'd', 2, 0, 2, 'i'},
    {"01/20/98", "07/04/76", 11, 4, 'i', 12, 3, -1, 2, 4, 1, 0, 0, 3, 7, 'b', 0, 0, 0, 'i'},
};

// The ASSERT leaves only this helper when the member is missing. That is enough to keep the null
// pointer from being used, but the calling test goes on with its other checks.
void ExpectVerdict(const JsonValue& v, const std::string& name, char expected) {
    const JsonValue* m = v.Member(name);
    ASSERT_NE(m, nullptr) << name;
    if (expected == 'n') {
        EXPECT_EQ(m->kind, JsonValue::Kind::Null) << name;
    } else {
        EXPECT_EQ(m->text, std::string(1, expected)) << name;
    }
}

// The scores of every partner date for `own`, from a walk through the calendar.
std::array<int, 7> ScoresOfAllPartners(const std::string& own) {
    using namespace std::chrono;
    // The empty braces set all seven counters to zero before they are counted up.
    std::array<int, 7> counts{};
    // Both ends are included: 99 years of 365 days and the 24 leap days from 1904 to 1996 make
    // 36159 dates, the number of partners the rank test expects.
    const sys_days last = year{1999} / December / 31;
    for (sys_days d = year{1901} / January / 1; d <= last; d += days{1}) {
        const year_month_day ymd{d};
        // Written with four digits of the year and no leading zeros, as in 1/1/1901, so the
        // century is never left to be worked out.
        const std::string partner = std::to_string(static_cast<unsigned>(ymd.month())) + "/" +
                                    std::to_string(static_cast<unsigned>(ymd.day())) + "/" +
                                    std::to_string(static_cast<int>(ymd.year()));
        // The shift by 3 puts scores from -3 to +3 at indexes 0 to 6; every reader of the array
        // has to apply the same shift.
        ++counts[ReadBirthdates(own, partner).result.Score + 3];
    }
    return counts;
}

TEST(ExplainTest, JsonHasEveryStepOfTheWorkedReadings) {
    for (const Worked& w : kWorked) {
        // Each pair is read in both orders. The expected numbers stay tied to the date, not to its
        // place on the command line, so when swapped the values of w.own are looked up under
        // person2.
        for (const bool swapped : {false, true}) {
            const std::string& own = swapped ? w.partner : w.own;
            const std::string& partner = swapped ? w.own : w.partner;
            SCOPED_TRACE(own + " " + partner);
            const ProgramResult r = RunCli({"--json", "--explain", own, partner});
            ASSERT_EQ(r.status, 0);
            // The first line break must be the last character, so the whole answer is one line.
            ASSERT_EQ(r.out.find('\n'), r.out.size() - 1);
            const auto v = ParseStrictJson(r.out);
            ASSERT_TRUE(v.has_value()) << r.out;
            const JsonValue& p1 = *v->Member(swapped ? "person2" : "person1");
            const JsonValue& p2 = *v->Member(swapped ? "person1" : "person2");
            EXPECT_EQ(Number(p1, "western_sign"), w.sign1);
            EXPECT_EQ(Number(p2, "western_sign"), w.sign2);
            EXPECT_EQ(Number(p1, "lunar_animal"), w.animal1);
            EXPECT_EQ(Number(p2, "lunar_animal"), w.animal2);
            EXPECT_EQ(Number(p1, "day_number"), w.day1);
            EXPECT_EQ(Number(p2, "day_number"), w.day2);
            EXPECT_EQ(Number(p1, "birth_number"), w.birth1);
            EXPECT_EQ(Number(p2, "birth_number"), w.birth2);
            ExpectVerdict(*v, "sign_verdict", w.signVerdict);
            EXPECT_EQ(Number(*v, "animal_change"), w.animalChange);
            // The two affinities trade places with the people, since each belongs to one person's
            // day number. Their sum does not change, so the running score and all that follows
            // from it are expected to be the same in both orders.
            EXPECT_EQ(Number(*v, swapped ? "day_affinity_b" : "day_affinity_a"), w.a);
            EXPECT_EQ(Number(*v, swapped ? "day_affinity_a" : "day_affinity_b"), w.b);
            EXPECT_EQ(Number(*v, "running_score"), w.running);
            EXPECT_EQ(v->Member("grade")->text, std::string(1, w.grade));
            EXPECT_EQ(Number(*v, "tally_change"), w.tally);
            EXPECT_EQ(Number(*v, "year_match_penalty"), w.penalty);
            EXPECT_EQ(Number(*v, "score"), w.score);
            ExpectVerdict(*v, "year_match", w.yearMatch);
            EXPECT_FALSE(v->Member("verdict")->items.empty());
        }
    }
}

// Uses the pair of the first worked row, where signs 3 and 10 and animals 9 and 10 are already
// fixed as numbers, so a name list shifted by one place shows up here. The year typed as 94 must
// come out as 1994.
TEST(ExplainTest, NamesGoWithTheNumbers) {
    const ProgramResult r = RunCli({"--json", "--explain", "05/21/94", "01/15/60"});
    const auto v = ParseStrictJson(r.out);
    ASSERT_TRUE(v.has_value());
    const JsonValue& p1 = *v->Member("person1");
    const JsonValue& p2 = *v->Member("person2");
    EXPECT_EQ(p1.Member("western_sign_name")->text, "Gemini");
    EXPECT_EQ(p1.Member("lunar_animal_name")->text, "Dog");
    EXPECT_EQ(p2.Member("western_sign_name")->text, "Capricorn");
    EXPECT_EQ(p2.Member("lunar_animal_name")->text, "Pig");
    EXPECT_EQ(Number(p1, "year"), 1994);
    EXPECT_EQ(Number(p1, "month"), 5);
    EXPECT_EQ(Number(p1, "day"), 21);
}

// The partner on the command line only decides which score is ranked; the counts depend on the own
// date alone. For 05/21/94 the score is +1, so `lower` adds up indexes 0 to 3 and `same` is index
// 4.
TEST(ExplainTest, RankCountsEveryPartnerDate) {
    for (const std::string own : {"05/21/94", "11/20/27", "12/31/99"}) {
        const std::array<int, 7> counts = ScoresOfAllPartners(own);
        const ProgramResult r = RunCli({"--json", "--explain", own, "01/15/60"});
        const auto v = ParseStrictJson(r.out);
        ASSERT_TRUE(v.has_value());
        const int score = static_cast<int>(Number(*v, "score"));
        int lower = 0;
        // Stops before the score itself, so at -3 nothing is added and `lower` stays 0.
        for (int s = -3; s < score; ++s)
            lower += counts[s + 3];
        const JsonValue& rank = *v->Member("rank");
        EXPECT_EQ(Number(rank, "partners"), 36159);
        EXPECT_EQ(Number(rank, "lower"), lower) << own;
        EXPECT_EQ(Number(rank, "same"), counts[score + 3]) << own;
        // The tolerance leaves room for a share printed with six decimals, which is off by at most
        // half a millionth.
        EXPECT_NEAR(Number(rank, "lower_share"), lower / 36159.0, 1e-6);
        EXPECT_NEAR(Number(rank, "same_share"), counts[score + 3] / 36159.0, 1e-6);
    }
}

// The worked reading with the penalty, as it should read.
constexpr std::string_view kPenaltyReading =
    "You, born 1927-11-20: sun sign Scorpio, year of the Rabbit, day number 2,\n"
    "  birth number 5.\n"
    "Your partner, born 1942-07-11: sun sign Cancer, year of the Horse,\n"
    "  day number 2, birth number 7.\n"
    "(A day number adds up the digits of the day, a birth number all eight digits\n"
    " of the date, until one digit is left.)\n"
    "\n"
    "The five rules, in order, from a score of 0:\n"
    "1. Sun signs: Scorpio and Cancer are compatible. No change yet: this chooses\n"
    "   the column of the tally in rule 5.\n"
    "2. Lunar years: Rabbit and Horse are incompatible: -1. Score -1.\n"
    "3. Day numbers: your day number 2 suits your partner's month and day\n"
    "   number: +1. Your partner's day number 2 clashes with your month and day\n"
    "   number: -1. Score -1.\n"
    "4. Birth numbers: 5 and 7 give grade d (a is the best, d the weakest). No\n"
    "   change yet: this chooses the row of the tally.\n"
    "5. Tally: at a score of -1 with grade d and compatible sun signs: +1.\n"
    "   Score 0. Grade d at -1 with incompatible lunar years costs one more: -1.\n"
    "   Score -1.\n"
    "\n"
    "Score: -1 on the scale from -3 to +3.\n"
    "Of all 36159 partner birthdates from 1901-01-01 to 1999-12-31, 8.5% (3071)\n"
    "score lower and 12.6% (4562) the same.\n"
    "Verdict: Average compatibility, need more consideration and observation\n"
    "  before marriage.\n";

// Compares every character, line breaks and indents included, so a change of wording or wrapping
// in the program needs the same change in the constant.
TEST(ExplainTest, ReadsStepByStepInSentences) {
    const ProgramResult r = RunCli({"--explain", "11/20/27", "07/11/42"});
    ASSERT_EQ(r.status, 0);
    EXPECT_TRUE(r.err.empty());
    EXPECT_EQ(r.out, kPenaltyReading);
}

TEST(ExplainTest, ItsRankIsTheCountOfEveryPartnerDate) {
    const std::array<int, 7> counts = ScoresOfAllPartners("11/20/27");
    // Indexes 0 and 1 hold the scores -3 and -2, the ones below this pair's -1, and index 2 holds
    // -1 itself.
    const int lower = counts[0] + counts[1];
    EXPECT_EQ(lower, 3071);
    EXPECT_EQ(counts[2], 4562);
    char share[64];
    // 100 * 3071 / 36159 is 8.49, so the text looked for is "8.5% (3071)". This ties the constant
    // to the calendar count and not just to what the program prints.
    std::snprintf(share, sizeof share, "%.1f%% (%d)", 100.0 * lower / 36159, lower);
    EXPECT_NE(kPenaltyReading.find(share), std::string::npos) << share;
}

// The first worked row: a running score of 2, a tally of -1 and no penalty. The sentence on the
// extra cost must be gone altogether, not shown with a zero.
TEST(ExplainTest, NoPenaltySentenceWhereItDoesNotApply) {
    const ProgramResult r = RunCli({"--explain", "05/21/94", "01/15/60"});
    ASSERT_EQ(r.status, 0);
    EXPECT_NE(r.out.find("5. Tally: at a score of +2 with grade c and incompatible sun signs: -1.\n"
                         "   Score +1.\n"),
              std::string::npos)
        << r.out;
    EXPECT_EQ(r.out.find("costs one more"), std::string::npos);
}

TEST(ExplainTest, EveryLineFitsTheWindow) {
    for (const Worked& w : kWorked) {
        const ProgramResult r = RunCli({"--explain", w.own, w.partner});
        ASSERT_EQ(r.status, 0);
        std::size_t start = 0, lines = 0;
        // Each turn takes one line up to its line break, which is not counted in the width.
        // Lengths are in bytes, at most 76 to a line and 26 lines to a reading.
        for (std::size_t end; (end = r.out.find('\n', start)) != std::string::npos;
             start = end + 1, ++lines)
            EXPECT_LE(end - start, 76u) << r.out.substr(start, end - start);
        EXPECT_LE(lines, 26u) << r.out;
    }
}

}  // namespace
