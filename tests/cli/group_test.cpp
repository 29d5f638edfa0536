// --group through the real program, against independent facts: every pair's score against the
// engine's single reading and the fuzzers' own judge, each person's best matches and their
// ties against a brute force over all pairs, the counts per score and the pairs from a score
// up against all pairs; bad lines, the header and quoted fields.

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <filesystem>
#include <map>
#include <random>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "fuzz/date_oracle.h"
#include "fuzz/reading_oracle.h"
#include "reading/full_reading.h"
#include "tests/cli/cli_run.h"
#include "tests/cli/group_members.h"

namespace {

TEST(Group, MatrixGivesEveryPairTheScoreOfItsOwnReading) {
    for (const bool wide : {false, true}) {
        const auto group = MakeGroup(40, 30, wide ? kOracleWideYears : kOracleDefaultYears, 7);
        const auto judged = JudgedScores(group);
        const ProgramResult r =
            RunCli(WideArgs({"--group", "--matrix", "--json"}, wide), FileOf(group));
        ASSERT_EQ(r.status, 0) << r.err;
        const auto lines = JsonLines(r.out);
        ASSERT_EQ(lines.size(), 1u);
        const JsonValue& rows = *lines[0].Member("scores");
        ASSERT_EQ(rows.items.size(), group.size());
        const YearRange years = wide ? kWideYears : kDefaultYears;
        for (std::size_t i = 0; i < group.size(); ++i) {
            EXPECT_EQ(lines[0].Member("people")->items[i].Member("birthdate")->text,
                      group[i].typed);
            for (std::size_t j = 0; j < group.size(); ++j) {
                const JsonValue& cell = rows.items[i].items[j];
                if (i == j) {
                    EXPECT_EQ(cell.kind, JsonValue::Kind::Null);
                    continue;
                }
                const std::string own = Written(group[i].month, group[i].day, group[i].year, 1);
                const std::string partner = Written(group[j].month, group[j].day, group[j].year, 1);
                const FullReading single = ReadBirthdates(own, partner, years);
                EXPECT_EQ(cell.number, single.result.Score) << own << " " << partner;
                EXPECT_EQ(cell.number, judged[i][j]) << own << " " << partner;
            }
        }
    }
}

struct Expected {
    std::size_t person;
    int score;
};

// Each person's first `k` others by score, nearest birthdate, then order in the file.
std::vector<std::vector<Expected>> BruteForceTop(const std::vector<Member>& group, std::size_t k) {
    const auto judged = JudgedScores(group);
    std::vector<std::vector<Expected>> tops;
    for (std::size_t i = 0; i < group.size(); ++i) {
        std::vector<std::tuple<int, long, std::size_t>> order;
        for (std::size_t j = 0; j < group.size(); ++j) {
            if (j != i)
                order.emplace_back(-judged[i][j],
                                   std::labs(DayNumber(group[i]) - DayNumber(group[j])), j);
        }
        std::sort(order.begin(), order.end());
        std::vector<Expected> top;
        for (std::size_t n = 0; n < std::min(k, order.size()); ++n)
            top.push_back({std::get<2>(order[n]), -std::get<0>(order[n])});
        tops.push_back(top);
    }
    return tops;
}

struct TopCase {
    std::size_t people, distinct;
    bool wide;
    std::vector<std::string> top;  // the option as given; none for the default of 3
    std::size_t k;
};

const TopCase kTopCases[] = {
    {1, 1, false, {}, 3},  // alone: no one to match
    {2, 1, false, {"--top", "5"}, 5},
    {60, 8, false, {}, 3},  // many on the same dates: ties by the file's order
    {120, 40, false, {"--top=1"}, 1},
    {150, 150, true, {"--top", "7"}, 7},
    {80, 20, true, {"--top", "100"}, 100},  // more than there are others
    // Large enough that common scores are found by walking out over all dates and rare ones
    // from lists of their own dates.
    {2000, 1500, false, {}, 3},
    {1500, 300, true, {"--top", "2"}, 2},
};

TEST(Group, EachPersonsBestMatchesAreTheBruteForcesOrder) {
    unsigned seed = 11;
    for (const TopCase& c : kTopCases) {
        SCOPED_TRACE(std::to_string(c.people) + " people on " + std::to_string(c.distinct) +
                     " dates");
        const auto group = MakeGroup(c.people, c.distinct,
                                     c.wide ? kOracleWideYears : kOracleDefaultYears, ++seed);
        std::vector<std::string> args = WideArgs({"--group", "-", "--json"}, c.wide);
        args.insert(args.end(), c.top.begin(), c.top.end());
        const ProgramResult r = RunCli(args, FileOf(group));
        ASSERT_EQ(r.status, 0) << r.err;
        const auto lines = JsonLines(r.out);
        ASSERT_EQ(lines.size(), group.size());
        const auto expected = BruteForceTop(group, c.k);
        for (std::size_t i = 0; i < group.size(); ++i) {
            EXPECT_EQ(lines[i].Member("name")->text, group[i].name);
            EXPECT_EQ(lines[i].Member("birthdate")->text, group[i].typed);
            const auto& matches = lines[i].Member("matches")->items;
            ASSERT_EQ(matches.size(), expected[i].size()) << i;
            for (std::size_t n = 0; n < matches.size(); ++n) {
                const Member& want = group[expected[i][n].person];
                EXPECT_EQ(matches[n].Member("name")->text, want.name) << i << " match " << n;
                EXPECT_EQ(matches[n].Member("birthdate")->text, want.typed) << i << " match " << n;
                EXPECT_EQ(Number(matches[n], "score"), expected[i][n].score) << i << " match " << n;
            }
        }
    }
}

TEST(Group, TextListsThePeopleAndTheirMatches) {
    const std::string file =
        "Ann,1994-05-21\n\"Smith, Bob\",01/15/60\nCleo,04/02/58\nDan,03/10/06\nFay,1994-05-21\n";
    // Scores as the hand-worked readings give them: 05/21/94 with 01/15/60 is +1, 04/02/58
    // with 03/10/06 is +3; the rest by the judge.
    const ProgramResult r = RunCli({"--group", "--top", "2"}, file);
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out,
              "Ann (1994-05-21)\n  +2  Fay (1994-05-21)\n  +2  Cleo (04/02/58)\n"
              "Smith, Bob (01/15/60)\n  +1  Ann (1994-05-21)\n  +1  Fay (1994-05-21)\n"
              "Cleo (04/02/58)\n  +3  Dan (03/10/06)\n  +2  Ann (1994-05-21)\n"
              "Dan (03/10/06)\n  +3  Cleo (04/02/58)\n   0  Smith, Bob (01/15/60)\n"
              "Fay (1994-05-21)\n  +2  Ann (1994-05-21)\n  +2  Cleo (04/02/58)\n");
    const auto judged = JudgedScores({{"Ann", "", 5, 21, 1994},
                                      {"Fay", "", 5, 21, 1994},
                                      {"Cleo", "", 4, 2, 1958},
                                      {"Bob", "", 1, 15, 1960},
                                      {"Dan", "", 3, 10, 1906}});
    EXPECT_EQ(judged[0][1], 2);
    EXPECT_EQ(judged[0][2], 2);
    EXPECT_EQ(judged[0][3], 1);
    EXPECT_EQ(judged[2][4], 3);
    EXPECT_EQ(judged[4][3], 0);
    EXPECT_EQ(judged[4][0], 0);
}

TEST(Group, CountsPerScoreAreThoseOfAllPairs) {
    for (const bool wide : {false, true}) {
        const auto group = MakeGroup(3000, 2500, wide ? kOracleWideYears : kOracleDefaultYears, 21);
        std::vector<OraclePerson> people;
        for (const Member& m : group)
            people.push_back(OracleSigns(m.month, m.day, m.year));
        std::map<int, long> counts;
        for (std::size_t i = 0; i < people.size(); ++i) {
            for (std::size_t j = i + 1; j < people.size(); ++j)
                ++counts[OracleRead(people[i], people[j]).score];
        }
        const ProgramResult r =
            RunCli(WideArgs({"--group", "--summary", "--json"}, wide), FileOf(group));
        ASSERT_EQ(r.status, 0) << r.err;
        const auto lines = JsonLines(r.out);
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_EQ(Number(lines[0], "people"), 3000);
        EXPECT_EQ(Number(lines[0], "pairs"), 3000.0 * 2999 / 2);
        const auto& scores = lines[0].Member("scores")->items;
        ASSERT_EQ(scores.size(), 7u);
        for (std::size_t n = 0; n < scores.size(); ++n) {
            const int score = 3 - static_cast<int>(n);
            EXPECT_EQ(Number(scores[n], "score"), score);
            EXPECT_EQ(Number(scores[n], "pairs"), counts[score]) << score;
        }
    }
}

TEST(Group, MinScoreGivesEveryPairFromTheScoreUpOnce) {
    const auto group = MakeGroup(300, 120, kOracleDefaultYears, 31);
    const auto judged = JudgedScores(group);
    for (const int least : {3, 1, -3}) {
        std::set<std::tuple<std::string, std::string, int>> expected;
        for (std::size_t i = 0; i < group.size(); ++i) {
            for (std::size_t j = i + 1; j < group.size(); ++j) {
                if (judged[i][j] >= least)
                    expected.emplace(group[i].name, group[j].name, judged[i][j]);
            }
        }
        const ProgramResult r =
            RunCli({"--group", "--json", "--min-score", std::to_string(least)}, FileOf(group));
        ASSERT_EQ(r.status, 0) << r.err;
        std::set<std::tuple<std::string, std::string, int>> found;
        std::size_t lines = 0;
        for (const JsonValue& pair : JsonLines(r.out)) {
            ++lines;
            const auto& people = pair.Member("people")->items;
            ASSERT_EQ(people.size(), 2u);
            found.emplace(people[0].Member("name")->text, people[1].Member("name")->text,
                          static_cast<int>(Number(pair, "score")));
        }
        EXPECT_EQ(lines, expected.size()) << "a pair given twice";
        EXPECT_EQ(found, expected) << least;
    }
}

struct BadCase {
    std::string line;
    std::string shownName;  // as the message names the person; empty for a line of no name
    std::string reason;
};

const BadCase kBadLines[] = {
    {"no comma here", "", "expected two fields separated by a comma, found one"},
    {"Ann;05/21/94", "", "expected two fields separated by a comma, found fields separated by ';'"},
    {"Ann\t05/21/94", "",
     "expected two fields separated by a comma, found fields separated by a tab"},
    {"Ann,05/21/94,extra", "", "expected two fields separated by a comma, found more"},
    {"\"Ann,05/21/94", "", "a quoted field has no closing quote"},
    {",05/21/94", "", "the name is empty"},
    {"An\xff"
     "n,05/21/94",
     "An\\xFFn", "the name is not valid UTF-8"},
    {"Ann,02/29/93", "Ann", "birthdate '02/29/93': no such date: 1993 is not a leap year"},
    {"\"Smith, Bob\",2000-01-01", "Smith, Bob",
     "birthdate '2000-01-01': " + PastTheDefaultYears(2000)},
    {"Ann,", "Ann", "birthdate '': no birthdate given"},
    // A name is shown as the outputs show it: nothing of it acts on the terminal.
    {"\x1b[2JAnn\\,02/30/58", "\\x1B[2JAnn\\\\",
     "birthdate '02/30/58': no such date: February has at most 29 days"},
    // A long name is cut short to 40 columns, the ellipsis the last; never within an escape.
    {std::string(60, 'A') + ",02/30/58", std::string(39, 'A') + "\u2026",
     "birthdate '02/30/58': no such date: February has at most 29 days"},
    {std::string(36, 'A') + "\x1b\x1b,02/30/58", std::string(36, 'A') + "\u2026",
     "birthdate '02/30/58': no such date: February has at most 29 days"},
    // The CR before the newline ends the line; one more is the text's own.
    {"Ann,\"05/21/94\"\r", "", "text follows the closing quote of a field"},
};

TEST(Group, BadLinesAreToldAndTheRestRead) {
    for (const BadCase& c : kBadLines) {
        SCOPED_TRACE(c.line);
        const std::string file =
            "name,birthdate\nCleo,04/02/58\n" + c.line + "\r\n\nDan,03/10/06\n";
        const ProgramResult text = RunCli({"--group", "--header", "--top", "1"}, file);
        EXPECT_EQ(text.status, 1);
        const std::string named = c.shownName.empty() ? "" : " (" + c.shownName + ")";
        EXPECT_EQ(text.err, "pairlore-cli: line 3" + named + ": " + c.reason + "\n");
        EXPECT_EQ(text.out,
                  "Cleo (04/02/58)\n  +3  Dan (03/10/06)\nDan (03/10/06)\n  +3  Cleo (04/02/58)\n");
        const ProgramResult json = RunCli({"--group", "--header", "--json", "--summary"}, file);
        EXPECT_EQ(json.status, 1);
        const auto lines = JsonLines(json.out);
        ASSERT_EQ(lines.size(), 2u);
        EXPECT_EQ(Number(lines[0], "line"), 3);
        EXPECT_EQ(lines[0].Member("error")->text, c.reason);
        EXPECT_EQ(Number(lines[1], "people"), 2);
    }
}

TEST(Group, HeaderAndQuotedNames) {
    const std::string file =
        "\"name\",\"birthdate\"\n\"Smith, Bob\",\"01/15/60\"\n\"Ann \"\"Nan\"\" Lee\",1994-05-21\n"
        "Zoë Ödön,05/21/94\n";
    const ProgramResult r = RunCli({"--group", "--header", "--json", "--top", "2"}, file);
    ASSERT_EQ(r.status, 0) << r.err;
    const auto lines = JsonLines(r.out);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].Member("name")->text, "Smith, Bob");
    EXPECT_EQ(lines[0].Member("birthdate")->text, "01/15/60");
    EXPECT_EQ(lines[1].Member("name")->text, "Ann \"Nan\" Lee");
    EXPECT_EQ(lines[2].Member("name")->text, "Zoë Ödön");
    // Without --header the header is a bad line: its birthdate is no date.
    const ProgramResult plain = RunCli({"--group", "--summary"}, file);
    EXPECT_EQ(plain.status, 1);
    EXPECT_TRUE(plain.err.starts_with("pairlore-cli: line 1 (name): birthdate 'birthdate': "))
        << plain.err;
}

// A refused first line that reads like a header (no digit, a letter in each part between
// commas) says that --header was likely forgotten, on standard error and in --json's error; no
// later line does, nor any under --header.
TEST(Group, ARefusedFirstLineThatReadsLikeAHeaderAsksForHeader) {
    const std::string noB =
        "birthdate 'birthdate': a birthdate holds no 'b'; write month/day/year, as in 05/21/94, or "
        "year-month-day, as in 1994-05-21";
    const std::string hint = "; did you mean --header?";
    const struct {
        std::string file;
        std::vector<std::string> options;
        std::uint64_t line;
        std::string shownName;
        std::string reason;
    } cases[] = {
        {"name,birthdate\nAnn,05/21/94\n", {}, 1, "name", noB + hint},
        {"\"Name\",\"Birthdate\"\r\nAnn,05/21/94\n",
         {},
         1,
         "Name",
         "birthdate 'Birthdate': a birthdate holds no 'B'; write month/day/year, as in 05/21/94, "
         "or year-month-day, as in 1994-05-21" +
             hint},
        {"name;birthdate\nAnn,05/21/94\n",
         {},
         1,
         "",
         "expected two fields separated by a comma, found fields separated by ';'" + hint},
        {"name,birthdate,notes\nAnn,05/21/94\n",
         {},
         1,
         "",
         "expected two fields separated by a comma, found more" + hint},
        {",birthdate\nAnn,05/21/94\n", {}, 1, "", "the name is empty"},
        {"name,birthdate1\nAnn,05/21/94\n",
         {},
         1,
         "name",
         "birthdate 'birthdate1': a birthdate holds no 'b'; write month/day/year, as in "
         "05/21/94, or year-month-day, as in 1994-05-21"},
        {"Ann,05/21/94\nname,birthdate\n", {}, 2, "name", noB},
        {"\nname,birthdate\n", {}, 2, "name", noB},
        {"name,birthdate\nname,birthdate\n", {"--header"}, 2, "name", noB},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        std::vector<std::string> text = {"--group", "--summary"};
        text.insert(text.end(), c.options.begin(), c.options.end());
        const ProgramResult r = RunCli(text, c.file);
        EXPECT_EQ(r.status, 1);
        const std::string named = c.shownName.empty() ? "" : " (" + c.shownName + ")";
        EXPECT_EQ(r.err,
                  "pairlore-cli: line " + std::to_string(c.line) + named + ": " + c.reason + "\n");
        text.emplace_back("--json");
        const ProgramResult json = RunCli(text, c.file);
        const auto lines = JsonLines(json.out);
        ASSERT_EQ(lines.size(), 2u) << json.out;
        EXPECT_EQ(Number(lines[0], "line"), static_cast<double>(c.line));
        EXPECT_EQ(lines[0].Member("error")->text, c.reason);
    }
}

TEST(Group, MatrixTextHasTheNamesOnBothSides) {
    const ProgramResult r =
        RunCli({"--group", "--matrix"}, "Ann,05/21/94\nBo,01/15/60\nCléa,04/02/58\n");
    ASSERT_EQ(r.status, 0) << r.err;
    const auto judged =
        JudgedScores({{"", "", 5, 21, 1994}, {"", "", 1, 15, 1960}, {"", "", 4, 2, 1958}});
    char expected[512];
    std::snprintf(expected, sizeof expected,
                  "      Ann  Bo  Cléa\nAnn     .  %+d    %+d\nBo     %+d   .    %+d\nCléa   "
                  "%+d  %+d     .\n",
                  judged[0][1], judged[0][2], judged[1][0], judged[1][2], judged[2][0],
                  judged[2][1]);
    EXPECT_EQ(r.out, expected);
}

TEST(Group, MatrixOfTooManyPeopleSaysWhatToUseInstead) {
    const auto group = MakeGroup(1001, 50, kOracleDefaultYears, 41);
    const ProgramResult r = RunCli({"--group", "--matrix", "--png", "x.png"}, FileOf(group));
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err,
              "pairlore-cli: the matrix picture is for groups of up to 1000 people, and this one "
              "has 1001; use --top K for each person's best matches, --min-score S for the pairs "
              "from a score up, or --summary for how many pairs get each score\n");
}

// With no thread to be had, under a limit of one process for the user, the best matches are
// worked out by the program's own thread alone, the same as with any number. The limit does not
// hold for root, so root runs the program as nobody, from a copy any user may run.
TEST(Group, BestMatchesWhenNoThreadCanBeStarted) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "LeakSanitizer starts a thread of its own at the end, which the limit refuses";
#endif
    std::mt19937 random(7);
    std::string input;
    for (int i = 0; i < 6000; ++i) {
        char line[48];
        std::snprintf(
            line, sizeof line, "P%d,%u/%u/%u\n", i, static_cast<unsigned>(1 + random() % 12),
            static_cast<unsigned>(1 + random() % 28), static_cast<unsigned>(1 + random() % 99));
        input += line;
    }
    const std::vector<std::string> options = {"--group", "--top", "3"};
    const ProgramResult free = RunCli(options, input);
    ASSERT_EQ(free.status, 0) << free.err;

    const TemporaryFolder folder;
    std::string program = PAIRLORE_CLI;
    std::vector<std::string> args = {"/usr/bin/prlimit", "--nproc=1"};
    if (::geteuid() == 0) {
        program = folder.Path() + "/pairlore-cli";
        std::filesystem::copy_file(PAIRLORE_CLI, program);
        std::filesystem::permissions(folder.Path(), std::filesystem::perms(0755));
        args.insert(args.end(),
                    {"/usr/bin/setpriv", "--reuid=65534", "--regid=65534", "--clear-groups"});
    }
    args.push_back(program);
    args.insert(args.end(), options.begin(), options.end());
    const ProgramResult limited = RunProgram(args, input);
    EXPECT_EQ(limited.status, 0) << limited.err;
    EXPECT_EQ(limited.err, "");
    EXPECT_EQ(limited.out, free.out);
}

}  // namespace
