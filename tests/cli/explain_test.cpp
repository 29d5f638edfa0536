// --explain: the worked readings step by step, and the rank among every partner date.

#include <gtest/gtest.h>

#include <chrono>

#include "reading/full_reading.h"
#include "tests/cli/cli_run.h"
#include "tests/support/run_program.h"
#include "tests/support/strict_json.h"

namespace {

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

const Worked kWorked[] = {
    {"05/21/94", "01/15/60", 3, 10, 'i', 9, 10, 0, 3, 6, 1, 1, 2, 4, 5, 'c', -1, 0, 1, 'n'},
    {"04/02/58", "03/10/06", 1, 12, 'n', 9, 5, 1, 2, 1, 1, 1, 3, 2, 2, 'a', 0, 0, 3, 'c'},
    {"10/26/49", "11/13/67", 8, 8, 'n', 12, 6, -1, 8, 4, -1, -1, -3, 5, 2, 'd', 0, 0, -3, 'i'},
    {"11/20/27", "07/11/42", 8, 4, 'c', 2, 5, -1, 2, 2, 1, -1, -1, 5, 7, 'd', 1, -1, -1, 'i'},
    {"10/10/56", "08/30/83", 7, 6, 'n', 7, 10, -1, 1, 3, 1, 0, 0, 5, 5, 'd', 2, 0, 2, 'i'},
    {"01/20/98", "07/04/76", 11, 4, 'i', 12, 3, -1, 2, 4, 1, 0, 0, 3, 7, 'b', 0, 0, 0, 'i'},
};

double Number(const JsonValue& v, const std::string& name) {
    const JsonValue* m = v.Member(name);
    EXPECT_NE(m, nullptr) << name;
    return m != nullptr ? m->number : -99;
}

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
    std::array<int, 7> counts{};
    const sys_days last = year{1999} / December / 31;
    for (sys_days d = year{1901} / January / 1; d <= last; d += days{1}) {
        const year_month_day ymd{d};
        const std::string partner = std::to_string(static_cast<unsigned>(ymd.month())) + "/" +
                                    std::to_string(static_cast<unsigned>(ymd.day())) + "/" +
                                    std::to_string(static_cast<int>(ymd.year()));
        ++counts[ReadBirthdates(own, partner).result.Score + 3];
    }
    return counts;
}

TEST(ExplainTest, JsonHasEveryStepOfTheWorkedReadings) {
    for (const Worked& w : kWorked) {
        for (const bool swapped : {false, true}) {
            const std::string& own = swapped ? w.partner : w.own;
            const std::string& partner = swapped ? w.own : w.partner;
            SCOPED_TRACE(own + " " + partner);
            const ProgramResult r = RunCli({"--json", "--explain", own, partner});
            ASSERT_EQ(r.status, 0);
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

TEST(ExplainTest, RankCountsEveryPartnerDate) {
    for (const std::string own : {"05/21/94", "11/20/27", "12/31/99"}) {
        const std::array<int, 7> counts = ScoresOfAllPartners(own);
        const ProgramResult r = RunCli({"--json", "--explain", own, "01/15/60"});
        const auto v = ParseStrictJson(r.out);
        ASSERT_TRUE(v.has_value());
        const int score = static_cast<int>(Number(*v, "score"));
        int lower = 0;
        for (int s = -3; s < score; ++s)
            lower += counts[s + 3];
        const JsonValue& rank = *v->Member("rank");
        EXPECT_EQ(Number(rank, "partners"), 36159);
        EXPECT_EQ(Number(rank, "lower"), lower) << own;
        EXPECT_EQ(Number(rank, "same"), counts[score + 3]) << own;
        EXPECT_NEAR(Number(rank, "lower_share"), lower / 36159.0, 1e-6);
        EXPECT_NEAR(Number(rank, "same_share"), counts[score + 3] / 36159.0, 1e-6);
    }
}

TEST(ExplainTest, TableShowsTheSameValues) {
    const ProgramResult r = RunCli({"--explain", "11/20/27", "07/11/42"});
    ASSERT_EQ(r.status, 0);
    EXPECT_TRUE(r.err.empty());
    const std::vector<std::string> rows = {
        "                          You               Partner\n",
        "Western sign              8 Scorpio         4 Cancer\n",
        "Lunar animal              2 Rabbit          5 Horse\n",
        "Day number                2                 2\n",
        "Birth number              5                 7\n",
        "Sign verdict              c (compatible)\n",
        "Animal rule               i (incompatible)  -1      -1\n",
        "Day affinity you>partner  +1                +1      0\n",
        "Day affinity partner>you  -1                -1      -1\n",
        "Running score                                       -1\n",
        "Grade                     d\n",
        "Tally                                       +1      0\n",
        "Incompatible lunar years                    -1      -1\n",
        "Final score                                         -1\n",
        "Verdict                   Average compatibility, need more\n",
        "                          consideration and observation before marriage.\n",
        "Lunar years               i (incompatible)\n",
    };
    for (const std::string& row : rows)
        EXPECT_NE(r.out.find(row), std::string::npos) << row << "in\n" << r.out;

    const std::array<int, 7> counts = ScoresOfAllPartners("11/20/27");
    const int lower = counts[0] + counts[1];
    char share[64];
    std::snprintf(share, sizeof share, "%.1f%%", 100.0 * lower / 36159);
    EXPECT_NE(r.out.find("Partners scoring lower    " + std::string(share)), std::string::npos);
    EXPECT_NE(r.out.find(std::to_string(lower) + " of 36159\n"), std::string::npos);
    EXPECT_NE(r.out.find(std::to_string(counts[2]) + " of 36159\n"), std::string::npos);
}

TEST(ExplainTest, PenaltyRowOnlyWhereItApplies) {
    const ProgramResult r = RunCli({"--explain", "05/21/94", "01/15/60"});
    ASSERT_EQ(r.status, 0);
    EXPECT_EQ(r.out.find("Incompatible lunar years"), std::string::npos);
}

}  // namespace
