// --group at its edges through the real program: the nearest birthdate across the leap day of
// 2000, more people on one date than 16 bits count, the pairs of people whose dates share every
// rule's value, a last line without its line end, and the count of people in words.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "tests/cli/cli_run.h"
#include "tests/cli/group_members.h"

namespace {

const std::string kWide = "--years=1901-2099";

Member Person(std::string name, long month, long day, long year) {
    return {std::move(name), Written(month, day, year, 2), month, day, year};
}

// "P12": a name and a number.
std::string Numbered(std::string name, std::size_t number) {
    name += std::to_string(number);
    return name;
}

struct NearestCase {
    std::vector<Member> group;
    std::vector<std::vector<std::size_t>> matches;  // each person's first matches, by place
};

// Worked out by hand from the days between the dates, 2000 being a leap year; that the matches
// tie on score, and so are told apart by those days, is the judge's to say.
const NearestCase kNearestCases[] = {
    // From 02-23, 02-29 is 6 days on and 03-01 is 7.
    {{Person("A", 3, 1, 2000), Person("B", 2, 29, 2000), Person("C", 2, 23, 2000)},
     {{1, 2}, {0, 2}, {1, 0}}},
    // 02-27 and 03-10 are both 6 days from 03-04: the one first in the file comes first.
    {{Person("Z", 3, 10, 2000), Person("Y", 2, 27, 2000), Person("X", 3, 4, 2000)},
     {{2, 1}, {2, 0}, {0, 1}}},
};

TEST(GroupEdges, TheNearestBirthdateCountsTheLeapDayOf2000) {
    for (const NearestCase& c : kNearestCases) {
        const auto judged = JudgedScores(c.group);
        for (std::size_t i = 0; i < c.group.size(); ++i) {
            ASSERT_EQ(judged[i][c.matches[i][0]], judged[i][c.matches[i][1]])
                << c.group[i].name << ": the two matches must tie on score";
        }
        const ProgramResult r = RunCli({"--group", "--json", "--top", "2", kWide}, FileOf(c.group));
        ASSERT_EQ(r.status, 0) << r.err;
        const auto lines = JsonLines(r.out);
        ASSERT_EQ(lines.size(), c.group.size());
        for (std::size_t i = 0; i < c.group.size(); ++i) {
            const auto& matches = lines[i].Member("matches")->items;
            ASSERT_EQ(matches.size(), 2u);
            for (std::size_t n = 0; n < 2; ++n) {
                const std::size_t want = c.matches[i][n];
                EXPECT_EQ(matches[n].Member("name")->text, c.group[want].name)
                    << c.group[i].name << " match " << n;
                EXPECT_EQ(Number(matches[n], "score"), judged[i][want]);
            }
        }
    }
}

// 70000 people born on one day and ten on others: the pairs per score from the scores of the
// eleven dates, each weighed by how many people it has.
TEST(GroupEdges, TheSummaryCountsMorePeopleOnOneDateThan16BitsHold) {
    const std::uint64_t crowd = 70000;
    std::vector<Member> dates = {Person("P", 5, 21, 1994)};
    for (long i = 0; i < 10; ++i) {
        dates.push_back(
            Person(Numbered("Q", static_cast<std::size_t>(i)), 1 + i, 3 + 2 * i, 1931 + 7 * i));
    }
    std::string file;
    for (std::uint64_t i = 0; i < crowd; ++i)
        file += Numbered("P", i).append(",").append(dates[0].typed).append("\n");
    for (std::size_t i = 1; i < dates.size(); ++i)
        file += dates[i].name + "," + dates[i].typed + "\n";
    const auto judged = JudgedScores(dates);
    std::array<std::uint64_t, 7> expected{};  // by 3 - score
    expected[static_cast<std::size_t>(3 - judged[0][0])] += crowd * (crowd - 1) / 2;
    for (std::size_t i = 1; i < dates.size(); ++i) {
        expected[static_cast<std::size_t>(3 - judged[0][i])] += crowd;
        for (std::size_t j = i + 1; j < dates.size(); ++j)
            ++expected[static_cast<std::size_t>(3 - judged[i][j])];
    }
    const std::uint64_t people = crowd + 10, pairs = people * (people - 1) / 2;
    const ProgramResult json = RunCli({"--group", "--summary", "--json"}, file);
    ASSERT_EQ(json.status, 0) << json.err;
    const auto lines = JsonLines(json.out);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(Number(lines[0], "people"), static_cast<double>(people));
    EXPECT_EQ(Number(lines[0], "pairs"), static_cast<double>(pairs));
    const auto& scores = lines[0].Member("scores")->items;
    ASSERT_EQ(scores.size(), 7u);
    for (std::size_t n = 0; n < 7; ++n) {
        EXPECT_EQ(Number(scores[n], "score"), 3 - static_cast<int>(n));
        EXPECT_EQ(Number(scores[n], "pairs"), static_cast<double>(expected[n])) << 3 - int(n);
    }
    const ProgramResult text = RunCli({"--group", "--summary"}, file);
    ASSERT_EQ(text.status, 0) << text.err;
    EXPECT_TRUE(text.out.starts_with(std::to_string(people) + " people, " + std::to_string(pairs) +
                                     " pairs; pairs by score:\n"))
        << text.out;
}

// People born on the 1st, 10th and 19th of May 1994 have the same sign, animal, month, day
// number and birth number, and so one score with anyone; listed latest first, with others
// between them, each pair still names the one earlier in the file first.
TEST(GroupEdges, EachPairNamesThePersonEarlierInTheFileFirst) {
    std::vector<Member> group;
    for (long round = 0; round < 4; ++round) {
        for (const long day : {19, 10, 1}) {
            group.push_back(Person(Numbered("M", group.size()), 5, day, 1994));
            group.push_back(Person(Numbered("N", group.size()), 1 + round, 7 + day, 1960));
        }
    }
    const auto judged = JudgedScores(group);
    const ProgramResult r = RunCli({"--group", "--json", "--min-score", "-3"}, FileOf(group));
    ASSERT_EQ(r.status, 0) << r.err;
    const auto lines = JsonLines(r.out);
    ASSERT_EQ(lines.size(), group.size() * (group.size() - 1) / 2);
    const auto place = [&](const JsonValue& person) {
        for (std::size_t i = 0; i < group.size(); ++i) {
            if (group[i].name == person.Member("name")->text) return i;
        }
        ADD_FAILURE() << person.Member("name")->text;
        return std::size_t{0};
    };
    for (const JsonValue& pair : lines) {
        const auto& people = pair.Member("people")->items;
        ASSERT_EQ(people.size(), 2u);
        const std::size_t first = place(people[0]), second = place(people[1]);
        EXPECT_LT(first, second) << group[first].name << " and " << group[second].name;
        EXPECT_EQ(Number(pair, "score"), judged[first][second]);
    }
}

// The last line is a person whether or not a line end follows it, however it is read.
TEST(GroupEdges, ALastLineWithoutItsLineEndIsAPerson) {
    const struct {
        std::string last;
        bool person;
    } lastLines[] = {
        {"Cleo,04/02/58", true}, {"\"Cleo\",04/02/58", true}, {"Cleo,1958-04-02", true},
        {"Cléo,04/02/58", true}, {"Cleo, 4/2/58 ", true},     {"Cleo,02/30/58", false},
        {"no comma", false},
    };
    for (const auto& last : lastLines) {
        for (const char* end : {"\n", "", "\r", "\r\n", "\n\n"}) {
            const std::string file = "Ann,05/21/94\nBob,01/15/60\n" + last.last + end;
            SCOPED_TRACE(testing::PrintToString(file));
            const ProgramResult r = RunCli({"--group", "--summary", "--json"}, file);
            EXPECT_EQ(r.status, last.person ? 0 : 1) << r.err;
            const auto lines = JsonLines(r.out);
            ASSERT_EQ(lines.size(), last.person ? 1u : 2u);
            EXPECT_EQ(Number(lines.back(), "people"), last.person ? 3 : 2);
            if (!last.person) {
                EXPECT_EQ(Number(lines[0], "line"), 3);
            }
        }
    }
}

// One person, and no one, in words.
TEST(GroupEdges, TheSummaryCountsPeopleAndPairsInWords) {
    const struct {
        std::string file;
        std::string head;
    } cases[] = {
        {"", "0 people, 0 pairs; pairs by score:\n"},
        {"Ann,05/21/94\n", "1 person, 0 pairs; pairs by score:\n"},
        {"Ann,05/21/94\nBob,01/15/60\n", "2 people, 1 pair; pairs by score:\n"},
        {"Ann,05/21/94\nBob,01/15/60\nCleo,04/02/58\n", "3 people, 3 pairs; pairs by score:\n"},
    };
    for (const auto& c : cases) {
        const ProgramResult r = RunCli({"--group", "--summary"}, c.file);
        EXPECT_EQ(r.status, 0) << r.err;
        EXPECT_TRUE(r.out.starts_with(c.head)) << r.out;
    }
}

// A group with no one in it, empty or of bad lines alone, answers in every mode: nothing to
// list, nothing to pair, and the status says whether a line was bad.
TEST(GroupEdges, AGroupOfNoOneAnswersInEveryMode) {
    const struct {
        std::vector<std::string> mode;
        std::string out;  // for the empty file; its start for --summary
    } modes[] = {
        {{}, ""},
        {{"--top", "3"}, ""},
        {{"--top", "2147483647"}, ""},
        {{"--json"}, ""},
        {{"--min-score", "-3"}, ""},
        {{"--matrix"}, ""},
        {{"--pairs"}, "total: 0 over 0 pairs\n"},
        {{"--pairs", "--json"}, "{\"total\":0,\"pairs\":0,\"people\":0}\n"},
        {{"--summary"}, "0 people, 0 pairs; pairs by score:\n"},
    };
    for (const auto& m : modes) {
        const auto has = [&m](const char* option) {
            return std::find(m.mode.begin(), m.mode.end(), option) != m.mode.end();
        };
        for (const bool badLine : {false, true}) {
            std::vector<std::string> args{"--group"};
            args.insert(args.end(), m.mode.begin(), m.mode.end());
            SCOPED_TRACE(testing::PrintToString(args) + (badLine ? " of a bad line" : ""));
            const ProgramResult r = RunCli(args, badLine ? "Ann,02/30/94\n" : "");
            EXPECT_EQ(r.status, badLine ? 1 : 0) << r.err;
            EXPECT_EQ(r.err.empty(), !badLine) << r.err;
            // With --json the bad line is told on standard output too, first.
            const std::string told = badLine && has("--json") ? "{\"line\":1," : "";
            EXPECT_TRUE(r.out.starts_with(told)) << r.out;
            if (has("--summary")) {
                EXPECT_TRUE(r.out.starts_with(m.out)) << r.out;
            } else {
                EXPECT_TRUE(r.out.ends_with(m.out)) << r.out;
                EXPECT_EQ(std::count(r.out.begin(), r.out.end(), '\n'),
                          std::count(m.out.begin(), m.out.end(), '\n') + (told.empty() ? 0 : 1))
                    << r.out;
            }
        }
    }
}

}  // namespace
