#include "group_output_oracle.h"

#include <algorithm>
#include <cstdio>
#include <initializer_list>
#include <map>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "fuzz_check.h"
#include "json_oracle.h"
#include "pairing_oracle.h"
#include "tests/support/strict_json.h"
#include "utf8_oracle.h"

namespace {

std::vector<JsonValue> JsonLines(std::string_view output) {
    std::vector<JsonValue> lines;
    while (!output.empty()) {
        const auto end = output.find('\n');
        FUZZ_CHECK(end != std::string_view::npos);
        auto value = ParseStrictJson(output.substr(0, end));
        FUZZ_CHECK(value.has_value());
        lines.push_back(std::move(*value));
        output.remove_prefix(end + 1);
    }
    return lines;
}

void CheckNumber(const JsonValue& value, long long expected) {
    FUZZ_CHECK(value.kind == JsonValue::Kind::Number);
    FUZZ_CHECK(value.text == std::to_string(expected));
}

void CheckString(const JsonValue& value, std::string_view expected) {
    FUZZ_CHECK(value.kind == JsonValue::Kind::String);
    FUZZ_CHECK(value.text == expected);
}

// {"name":...,"birthdate":...}, and any members after them.
void CheckPerson(const JsonValue& object, const OracleMember& member) {
    FUZZ_CHECK(object.kind == JsonValue::Kind::Object && object.members.size() >= 2);
    FUZZ_CHECK(object.members[0].name == "name" && object.members[1].name == "birthdate");
    CheckString(object.members[0].value, member.name);
    CheckString(object.members[1].value, member.birthdate);
}

void CheckMatches(const OracleGroup& group, std::size_t top, const JsonValue* lines) {
    for (std::size_t person = 0; person < group.people.size(); ++person) {
        const JsonValue& line = lines[person];
        CheckNames(line, {"name", "birthdate", "matches"});
        CheckPerson(line, group.people[person]);
        const JsonValue& matches = Member(line, "matches");
        FUZZ_CHECK(matches.kind == JsonValue::Kind::Array);
        const auto best = OracleBestMatches(group, person, top);
        FUZZ_CHECK(matches.items.size() == best.size());
        for (std::size_t n = 0; n < best.size(); ++n) {
            CheckNames(matches.items[n], {"name", "birthdate", "score"});
            CheckPerson(matches.items[n], group.people[best[n].person]);
            CheckNumber(Member(matches.items[n], "score"), best[n].score);
        }
    }
}

void CheckSummary(const OracleGroup& group, const JsonValue& line) {
    CheckNames(line, {"people", "pairs", "scores"});
    const auto n = static_cast<long long>(group.people.size());
    CheckNumber(Member(line, "people"), n);
    CheckNumber(Member(line, "pairs"), n * (n - 1) / 2);
    const JsonValue& scores = Member(line, "scores");
    const std::vector<long long> counts = OracleScoreCounts(group);
    FUZZ_CHECK(scores.kind == JsonValue::Kind::Array && scores.items.size() == counts.size());
    for (std::size_t i = 0; i < counts.size(); ++i) {
        CheckNames(scores.items[i], {"score", "pairs"});
        CheckNumber(Member(scores.items[i], "score"), 3 - static_cast<long long>(i));
        CheckNumber(Member(scores.items[i], "pairs"), counts[i]);
    }
}

// A pair as the texts of its two people and its score, so that pairs can be compared whatever
// the order they were found in.
using PairTexts = std::tuple<std::string, std::string, std::string, std::string, long long>;

void CheckMinScore(const OracleGroup& group, int least, const JsonValue* lines, std::size_t count) {
    std::vector<PairTexts> expected;
    for (std::size_t i = 0; i < group.people.size(); ++i) {
        for (std::size_t j = i + 1; j < group.people.size(); ++j) {
            if (group.scores[i][j] < least) continue;
            const OracleMember& a = group.people[i];
            const OracleMember& b = group.people[j];
            expected.emplace_back(a.name, a.birthdate, b.name, b.birthdate, group.scores[i][j]);
        }
    }
    FUZZ_CHECK(count == expected.size());
    std::vector<PairTexts> written;
    for (std::size_t n = 0; n < count; ++n) {
        CheckNames(lines[n], {"people", "score"});
        const JsonValue& people = Member(lines[n], "people");
        FUZZ_CHECK(people.kind == JsonValue::Kind::Array && people.items.size() == 2);
        for (const JsonValue& person : people.items) {
            CheckNames(person, {"name", "birthdate"});
            FUZZ_CHECK(person.members[0].value.kind == JsonValue::Kind::String);
            FUZZ_CHECK(person.members[1].value.kind == JsonValue::Kind::String);
        }
        const JsonValue& score = Member(lines[n], "score");
        FUZZ_CHECK(score.kind == JsonValue::Kind::Number);
        written.emplace_back(people.items[0].members[0].value.text,
                             people.items[0].members[1].value.text,
                             people.items[1].members[0].value.text,
                             people.items[1].members[1].value.text, std::stoll(score.text));
    }
    std::sort(expected.begin(), expected.end());
    std::sort(written.begin(), written.end());
    FUZZ_CHECK(written == expected);
}

void CheckMatrix(const OracleGroup& group, const JsonValue& line) {
    CheckNames(line, {"people", "scores"});
    const JsonValue& people = Member(line, "people");
    const JsonValue& rows = Member(line, "scores");
    const std::size_t n = group.people.size();
    FUZZ_CHECK(people.kind == JsonValue::Kind::Array && people.items.size() == n);
    FUZZ_CHECK(rows.kind == JsonValue::Kind::Array && rows.items.size() == n);
    for (std::size_t i = 0; i < n; ++i) {
        CheckNames(people.items[i], {"name", "birthdate"});
        CheckPerson(people.items[i], group.people[i]);
        const JsonValue& row = rows.items[i];
        FUZZ_CHECK(row.kind == JsonValue::Kind::Array && row.items.size() == n);
        for (std::size_t j = 0; j < n; ++j) {
            if (i == j) {
                FUZZ_CHECK(row.items[j].kind == JsonValue::Kind::Null);
            } else {
                CheckNumber(row.items[j], group.scores[i][j]);
            }
        }
    }
}

// The people an answer names, each taken as the first of the group's people of that name and
// birthdate not named yet: people who share both are alike in every score.
class Places {
  public:
    explicit Places(const OracleGroup& group) {
        for (std::size_t i = group.people.size(); i-- > 0;)
            unnamed_[{group.people[i].name, group.people[i].birthdate}].push_back(i);
    }

    std::size_t Take(const JsonValue& person) {
        CheckNames(person, {"name", "birthdate"});
        const JsonValue& name = person.members[0].value;
        const JsonValue& birthdate = person.members[1].value;
        FUZZ_CHECK(name.kind == JsonValue::Kind::String);
        FUZZ_CHECK(birthdate.kind == JsonValue::Kind::String);
        const auto found = unnamed_.find({name.text, birthdate.text});
        FUZZ_CHECK(found != unnamed_.end() && !found->second.empty());
        const std::size_t place = found->second.back();
        found->second.pop_back();
        return place;
    }

  private:
    std::map<std::pair<std::string, std::string>, std::vector<std::size_t>> unnamed_;
};

// The pairs of --pairs, the one left out of an odd count and the total, which together name
// each person once, with the scores the judge gives those pairs.
OraclePairing CheckPrintedPairing(const OracleGroup& group, const JsonValue* lines,
                                  std::size_t count) {
    const std::size_t n = group.people.size();
    const bool odd = n % 2 == 1;
    FUZZ_CHECK(count == n / 2 + (odd ? 1 : 0) + 1);
    Places places(group);
    OraclePairing pairing;
    long long total = 0;
    for (std::size_t p = 0; p < n / 2; ++p) {
        CheckNames(lines[p], {"people", "score"});
        const JsonValue& both = Member(lines[p], "people");
        FUZZ_CHECK(both.kind == JsonValue::Kind::Array && both.items.size() == 2);
        const std::size_t a = places.Take(both.items[0]);
        const std::size_t b = places.Take(both.items[1]);
        CheckNumber(Member(lines[p], "score"), group.scores[a][b]);
        total += group.scores[a][b];
        pairing.pairs.emplace_back(a, b);
    }
    if (odd) {
        CheckNames(lines[n / 2], {"left_out"});
        pairing.leftOut = places.Take(Member(lines[n / 2], "left_out"));
    }
    const JsonValue& sum = lines[count - 1];
    CheckNames(sum, {"total", "pairs", "people"});
    CheckNumber(Member(sum, "total"), total);
    CheckNumber(Member(sum, "pairs"), static_cast<long long>(n / 2));
    CheckNumber(Member(sum, "people"), static_cast<long long>(n));
    return pairing;
}

// The pairs in the order of the file, at the best worth there is: every pairing's of a small
// group, and for a larger one at most the upper bound, with no exchange of partners better.
void CheckPairs(const OracleGroup& group, const JsonValue* lines, std::size_t count) {
    const OraclePairing pairing = CheckPrintedPairing(group, lines, count);
    FUZZ_CHECK(OracleInFileOrder(group, pairing).value_or(true));
    const OraclePairingWorth worth = OracleWorth(group, pairing);
    if (group.people.size() <= kOracleBruteForcePeople) {
        const OraclePairingWorth best = OracleBestWorth(group);
        FUZZ_CHECK(worth.total == best.total);
        FUZZ_CHECK(worth.squareDays == best.squareDays);
    } else {
        FUZZ_CHECK(2 * worth.total <= OracleTwiceUpperBound(group));
        FUZZ_CHECK(!OracleExchangeImproves(group, pairing));
    }
}

// "Ann (1994-05-21)", each text as the text outputs show it.
std::string Shown(const OracleMember& member) {
    return OracleShown(member.name) + " (" + OracleShown(member.birthdate) + ")";
}

// A score with its sign, 0 without, in a column two wide.
std::string ScoreCell(int score) {
    char cell[8] = " 0";
    if (score != 0) std::snprintf(cell, sizeof cell, "%+d", score);
    return cell;
}

// Each person, then a line for each best match, or for one alone that there is no one else: its
// score between two blanks each side.
void CheckText(const OracleGroup& group, std::size_t top, std::string_view output) {
    std::string expected;
    for (std::size_t person = 0; person < group.people.size(); ++person) {
        expected += Shown(group.people[person]) + "\n";
        if (group.people.size() == 1) expected += "  no one else in the group\n";
        for (const OracleMatch& match : OracleBestMatches(group, person, top))
            expected +=
                "  " + ScoreCell(match.score) + "  " + Shown(group.people[match.person]) + "\n";
    }
    FUZZ_CHECK(output == expected);
}

}  // namespace

void JudgeGroupOutput(const OracleGroup& group, const GroupAsked& asked, std::string_view output,
                      int status) {
    FUZZ_CHECK(status == (group.bad.empty() ? 0 : 1));
    if (asked.text) {
        FUZZ_CHECK(asked.mode == GroupAsked::Mode::Matches);
        return CheckText(group, asked.top, output);
    }
    const std::vector<JsonValue> lines = JsonLines(output);
    FUZZ_CHECK(lines.size() >= group.bad.size());
    for (std::size_t i = 0; i < group.bad.size(); ++i) {
        CheckNames(lines[i], {"line", "error"});
        CheckNumber(Member(lines[i], "line"), static_cast<long long>(group.bad[i].line));
        CheckString(Member(lines[i], "error"), group.bad[i].reason);
    }
    const JsonValue* answers = lines.data() + group.bad.size();
    const std::size_t count = lines.size() - group.bad.size();
    switch (asked.mode) {
        case GroupAsked::Mode::Matches:
            FUZZ_CHECK(count == group.people.size());
            CheckMatches(group, asked.top, answers);
            break;
        case GroupAsked::Mode::Summary:
            FUZZ_CHECK(count == 1);
            CheckSummary(group, answers[0]);
            break;
        case GroupAsked::Mode::MinScore:
            CheckMinScore(group, asked.minScore, answers, count);
            break;
        case GroupAsked::Mode::Matrix:
            FUZZ_CHECK(count == 1);
            CheckMatrix(group, answers[0]);
            break;
        case GroupAsked::Mode::Pairs:
            CheckPairs(group, answers, count);
            break;
    }
}

// Each pair as "+2  Ann (…) and Bob (…)", then "left out: Cy (…)" for an odd count and
// "total: +5 over 2 pairs", the total with its sign as a score has it.
void JudgePairsText(const OracleGroup& group, std::string_view json, std::string_view text) {
    const std::vector<JsonValue> lines = JsonLines(json);
    const std::size_t bad = group.bad.size();
    FUZZ_CHECK(lines.size() >= bad);
    const OraclePairing pairing =
        CheckPrintedPairing(group, lines.data() + bad, lines.size() - bad);
    std::string expected;
    for (const auto& [a, b] : pairing.pairs) {
        expected += ScoreCell(group.scores[a][b]) + "  " + Shown(group.people[a]) + " and " +
                    Shown(group.people[b]) + "\n";
    }
    if (pairing.leftOut) expected += "left out: " + Shown(group.people[*pairing.leftOut]) + "\n";
    const long long total = OracleWorth(group, pairing).total;
    const std::size_t pairs = pairing.pairs.size();
    expected += "total: " + std::string(total > 0 ? "+" : "") + std::to_string(total) + " over " +
                std::to_string(pairs) + (pairs == 1 ? " pair\n" : " pairs\n");
    FUZZ_CHECK(text == expected);
}
