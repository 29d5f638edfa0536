// --group --pairs through the real program, against a brute force over every pairing of small
// groups, with the scores of the fuzzers' own judge and the days counted plainly: the highest
// total, the fewest squared days between partners among those, and people born on the same
// day in the order of their names; the same pairs whatever the order of the lines; one left
// out of an odd count; bad lines told. Past the limit: large_pairs_test.cpp.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <limits>
#include <map>
#include <numeric>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "tests/cli/cli_run.h"
#include "tests/cli/group_members.h"

namespace {

constexpr int kNoOne = -1;

// A pairing: each person's partner, kNoOne for the one left out.
struct Pairing {
    std::vector<int> partner;
    long total = 0;
    long long days = 0;  // squared days between partners, summed
};

// What the program answered, read from its JSON lines.
struct Answer {
    Pairing pairing;
    long total = 0;
    long pairs = 0;
    long people = 0;
    std::vector<std::string> errors;  // the reasons of bad lines
};

std::map<std::string, int> IndexByName(const std::vector<Member>& group) {
    std::map<std::string, int> index;
    for (std::size_t i = 0; i < group.size(); ++i)
        index[group[i].name] = static_cast<int>(i);
    return index;
}

Answer ReadAnswer(const std::string& out, const std::vector<Member>& group,
                  const std::vector<std::vector<int>>& judged) {
    const auto index = IndexByName(group);
    Answer answer;
    answer.pairing.partner.assign(group.size(), -2);  // -2: not named at all
    const auto person = [&](const JsonValue& member) {
        const int at = index.at(member.Member("name")->text);
        EXPECT_EQ(member.Member("birthdate")->text, group[static_cast<std::size_t>(at)].typed);
        EXPECT_EQ(answer.pairing.partner[static_cast<std::size_t>(at)], -2) << "named twice";
        return at;
    };
    for (const JsonValue& line : JsonLines(out)) {
        if (const JsonValue* both = line.Member("people");
            both && both->kind == JsonValue::Kind::Array) {
            const int a = person(both->items.at(0));
            answer.pairing.partner[static_cast<std::size_t>(a)] = a;  // taken, for person(b)
            const int b = person(both->items.at(1));
            answer.pairing.partner[static_cast<std::size_t>(a)] = b;
            answer.pairing.partner[static_cast<std::size_t>(b)] = a;
            EXPECT_LT(a, b) << "the pair's first is the one of the earlier line";
            EXPECT_EQ(Number(line, "score"),
                      judged[static_cast<std::size_t>(a)][static_cast<std::size_t>(b)]);
        } else if (const JsonValue* leftOut = line.Member("left_out")) {
            answer.pairing.partner[static_cast<std::size_t>(person(*leftOut))] = kNoOne;
        } else if (line.Member("total")) {
            answer.total = static_cast<long>(Number(line, "total"));
            answer.pairs = static_cast<long>(Number(line, "pairs"));
            answer.people = static_cast<long>(Number(line, "people"));
        } else {
            answer.errors.push_back(line.Member("error")->text);
        }
    }
    return answer;
}

// The total score and the squared days of a pairing.
void Weigh(Pairing& p, const std::vector<Member>& group,
           const std::vector<std::vector<int>>& judged) {
    p.total = 0;
    p.days = 0;
    for (std::size_t i = 0; i < group.size(); ++i) {
        const int j = p.partner[i];
        if (j <= static_cast<int>(i)) continue;
        p.total += judged[i][static_cast<std::size_t>(j)];
        const long long gap = DayNumber(group[i]) - DayNumber(group[static_cast<std::size_t>(j)]);
        p.days += gap * gap;
    }
}

// Every pairing of the group, one person left out of an odd count.
void EveryPairing(std::vector<int>& partner, int slots, std::vector<std::vector<int>>& all) {
    int first = 0;
    while (first < slots && partner[static_cast<std::size_t>(first)] != -2)
        ++first;
    if (first == slots) {
        all.push_back(partner);
        return;
    }
    for (int other = first + 1; other < slots; ++other) {
        if (partner[static_cast<std::size_t>(other)] != -2) continue;
        partner[static_cast<std::size_t>(first)] = other;
        partner[static_cast<std::size_t>(other)] = first;
        EveryPairing(partner, slots, all);
        partner[static_cast<std::size_t>(first)] = partner[static_cast<std::size_t>(other)] = -2;
    }
}

std::vector<Pairing> AllPairings(const std::vector<Member>& group,
                                 const std::vector<std::vector<int>>& judged) {
    const int people = static_cast<int>(group.size());
    const int slots = people + people % 2;  // the last slot, for an odd count, is no one
    std::vector<int> partner(static_cast<std::size_t>(slots), -2);
    std::vector<std::vector<int>> all;
    EveryPairing(partner, slots, all);
    std::vector<Pairing> pairings;
    for (auto& p : all) {
        p.resize(static_cast<std::size_t>(people));
        for (int& j : p) {
            if (j >= people) j = kNoOne;
        }
        Pairing pairing{p};
        Weigh(pairing, group, judged);
        pairings.push_back(pairing);
    }
    return pairings;
}

// The people in the order that decides among those born on the same day: birthdate, name,
// the birthdate as written, line.
std::vector<int> Precedence(const std::vector<Member>& group) {
    std::vector<int> order(group.size());
    std::iota(order.begin(), order.end(), 0);
    std::sort(order.begin(), order.end(), [&](int a, int b) {
        const Member& x = group[static_cast<std::size_t>(a)];
        const Member& y = group[static_cast<std::size_t>(b)];
        return std::tuple(DayNumber(x), x.name, x.typed, a) <
               std::tuple(DayNumber(y), y.name, y.typed, b);
    });
    return order;
}

// How many pairs join each two birthdates, and whose birthdate is left out.
std::multiset<std::pair<long, long>> DatePairs(const Pairing& p, const std::vector<Member>& group) {
    std::multiset<std::pair<long, long>> dates;
    for (std::size_t i = 0; i < group.size(); ++i) {
        const int j = p.partner[i];
        if (j == kNoOne) dates.emplace(DayNumber(group[i]), -1);
        if (j <= static_cast<int>(i)) continue;
        const long a = DayNumber(group[i]);
        const long b = DayNumber(group[static_cast<std::size_t>(j)]);
        dates.emplace(std::min(a, b), std::max(a, b));
    }
    return dates;
}

// Each person's partner in the order of precedence, by their place in it; no one last.
std::vector<std::size_t> InPrecedence(const Pairing& p, const std::vector<int>& order) {
    std::vector<std::size_t> place(order.size());
    for (std::size_t i = 0; i < order.size(); ++i)
        place[static_cast<std::size_t>(order[i])] = i;
    std::vector<std::size_t> sequence;
    for (const int person : order) {
        const int j = p.partner[static_cast<std::size_t>(person)];
        sequence.push_back(j == kNoOne ? order.size() : place[static_cast<std::size_t>(j)]);
    }
    return sequence;
}

struct BruteCase {
    std::size_t people;
    std::size_t distinct;  // dates, so that some share one
    bool wide;
    unsigned seed;
};

const BruteCase kBruteCases[] = {
    {0, 1, false, 1},   {1, 1, false, 2},   {2, 2, true, 3},    {3, 3, false, 4},
    {4, 2, true, 5},    {5, 5, false, 6},   {6, 3, true, 7},    {7, 7, true, 8},
    {8, 4, false, 9},   {9, 9, false, 10},  {10, 3, true, 11},  {11, 11, true, 12},
    {12, 6, false, 13}, {12, 12, true, 14}, {11, 4, false, 15}, {10, 10, false, 16},
    {12, 2, true, 17},  {9, 3, true, 18},
};

TEST(GroupPairs, TheBruteForcesBestPairing) {
    for (const BruteCase& c : kBruteCases) {
        SCOPED_TRACE(std::to_string(c.people) + " people, seed " + std::to_string(c.seed));
        const auto group = MakeGroup(c.people, c.distinct,
                                     c.wide ? kOracleWideYears : kOracleDefaultYears, c.seed);
        const auto judged = JudgedScores(group);
        const ProgramResult r =
            RunCli(WideArgs({"--group", "--pairs", "--json"}, c.wide), FileOf(group));
        ASSERT_EQ(r.status, 0) << r.err;
        const Answer answer = ReadAnswer(r.out, group, judged);
        Pairing got = answer.pairing;
        for (std::size_t i = 0; i < group.size(); ++i)
            ASSERT_NE(got.partner[i], -2) << group[i].name << " is in no pair";
        Weigh(got, group, judged);
        EXPECT_EQ(answer.total, got.total);
        EXPECT_EQ(answer.pairs, static_cast<long>(c.people / 2));
        EXPECT_EQ(answer.people, static_cast<long>(c.people));

        const auto all = AllPairings(group, judged);
        long best = std::numeric_limits<long>::min();
        for (const Pairing& p : all)
            best = std::max(best, p.total);
        long long fewest = std::numeric_limits<long long>::max();
        for (const Pairing& p : all) {
            if (p.total == best) fewest = std::min(fewest, p.days);
        }
        EXPECT_EQ(got.total, best);
        EXPECT_EQ(got.days, fewest);
        // Among the best pairings that join the same birthdates, the first in precedence.
        const auto order = Precedence(group);
        const auto dates = DatePairs(got, group);
        std::optional<std::vector<std::size_t>> first;
        for (const Pairing& p : all) {
            if (p.total != best || p.days != fewest || DatePairs(p, group) != dates) continue;
            const auto sequence = InPrecedence(p, order);
            if (!first || sequence < *first) first = sequence;
        }
        ASSERT_TRUE(first.has_value()) << "the pairing joins other birthdates than any best one";
        EXPECT_EQ(InPrecedence(got, order), *first);
    }
}

// The pairs as names, and the one left out.
std::pair<std::set<std::pair<std::string, std::string>>, std::string> Named(
    const Pairing& p, const std::vector<Member>& group) {
    std::set<std::pair<std::string, std::string>> pairs;
    std::string leftOut;
    for (std::size_t i = 0; i < group.size(); ++i) {
        const int j = p.partner[i];
        if (j == kNoOne) leftOut = group[i].name;
        if (j > static_cast<int>(i))
            pairs.emplace(std::minmax(group[i].name, group[static_cast<std::size_t>(j)].name));
    }
    return {pairs, leftOut};
}

TEST(GroupPairs, TheSamePairsWhateverTheOrderOfTheLines) {
    for (const auto& [people, distinct] :
         {std::pair<std::size_t, std::size_t>{41, 15}, {300, 120}, {301, 290}}) {
        auto group = MakeGroup(people, distinct, kOracleWideYears, static_cast<unsigned>(people));
        const auto judged = JudgedScores(group);
        const ProgramResult first =
            RunCli({"--group", "--pairs", "--json", "--years=1901-2099"}, FileOf(group));
        ASSERT_EQ(first.status, 0) << first.err;
        const Answer answer = ReadAnswer(first.out, group, judged);
        const auto named = Named(answer.pairing, group);
        EXPECT_EQ(named.second.empty(), people % 2 == 0);
        std::mt19937 random(7);
        for (int turn = 0; turn < 3; ++turn) {
            std::shuffle(group.begin(), group.end(), random);
            const ProgramResult again =
                RunCli({"--group", "--pairs", "--json", "--years=1901-2099"}, FileOf(group));
            ASSERT_EQ(again.status, 0) << again.err;
            const Answer shuffled = ReadAnswer(again.out, group, JudgedScores(group));
            EXPECT_EQ(shuffled.total, answer.total);
            EXPECT_EQ(Named(shuffled.pairing, group), named);
        }
    }
}

// "+2", "0", "-1".
std::string SignedText(long value) {
    char text[24];
    std::snprintf(text, sizeof text, value > 0 ? "+%ld" : "%ld", value);
    return text;
}

TEST(GroupPairs, TextNamesEachPairTheOneLeftOutAndTheTotal) {
    const std::vector<Member> group = {{"Ann", "1994-05-21", 5, 21, 1994},
                                       {"Bob", "01/15/60", 1, 15, 1960},
                                       {"Cleo", "4/2/1958", 4, 2, 1958}};
    const auto judged = JudgedScores(group);
    const auto all = AllPairings(group, judged);
    const Pairing best =
        *std::max_element(all.begin(), all.end(), [](const Pairing& a, const Pairing& b) {
            return std::pair(a.total, -a.days) < std::pair(b.total, -b.days);
        });
    const auto shown = [&](std::size_t i) { return group[i].name + " (" + group[i].typed + ")"; };
    std::string expected;
    std::size_t leftOut = 0;
    for (std::size_t i = 0; i < group.size(); ++i) {
        const int j = best.partner[i];
        if (j == kNoOne) leftOut = i;
        if (j <= static_cast<int>(i)) continue;
        const int score = judged[i][static_cast<std::size_t>(j)];
        expected.append(score == 0 ? " 0" : SignedText(score)).append("  ").append(shown(i));
        expected.append(" and ").append(shown(static_cast<std::size_t>(j))).append("\n");
    }
    expected.append("left out: ").append(shown(leftOut)).append("\n");
    expected.append("total: ").append(SignedText(best.total)).append(" over 1 pair\n");
    const ProgramResult r = RunCli({"--group", "--pairs"}, FileOf(group));
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, expected);
    EXPECT_EQ(r.err, "");
}

TEST(GroupPairs, BadLinesAreToldAndTheRestPaired) {
    const std::string file =
        "Ann,1994-05-21\nBob,13/01/80\nCleo,4/2/1958\nnot a person\nDan,01/15/60\n";
    const ProgramResult r = RunCli({"--group", "--pairs", "--json"}, file);
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find("pairlore-cli: line 2 (Bob): "), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("pairlore-cli: line 4: "), std::string::npos) << r.err;
    const std::vector<Member> valid = {{"Ann", "1994-05-21", 5, 21, 1994},
                                       {"Cleo", "4/2/1958", 4, 2, 1958},
                                       {"Dan", "01/15/60", 1, 15, 1960}};
    const Answer answer = ReadAnswer(r.out, valid, JudgedScores(valid));
    EXPECT_EQ(answer.errors.size(), 2u);
    EXPECT_EQ(answer.people, 3);
    EXPECT_EQ(answer.pairs, 1);
    EXPECT_EQ(std::count(answer.pairing.partner.begin(), answer.pairing.partner.end(), kNoOne), 1);
    // The same lines in text: nothing of the bad ones on standard output.
    const ProgramResult text = RunCli({"--group", "--pairs"}, file);
    EXPECT_EQ(text.status, 1);
    EXPECT_EQ(text.out.find("line"), std::string::npos) << text.out;
}

}  // namespace
