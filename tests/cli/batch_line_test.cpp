// One batch line in, one JSON object out: the fields, the messages, and long lines kept short.

#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <random>
#include <sstream>
#include <string>
#include <tuple>

#include "cli/batch/batch.h"
#include "cli/batch/batch_cache.h"
#include "cli/batch/plain_answer.h"
#include "reading/birth_date.h"
#include "reading/csv_record.h"
#include "reading/year_range.h"
#include "tests/cli/batch_output.h"
#include "tests/support/csv_reasons.h"
#include "tests/support/hand_worked.h"
#include "tests/support/strict_json.h"

namespace {

constexpr std::string_view kBoth = "Both fields must be filled in";
constexpr std::string_view kOwn = "Your Birthdate Entry is incorrect";
constexpr std::string_view kPartner = "His/Her Birthdate Entry is incorrect";
constexpr std::string_view kRange = "Specify a date that falls between the years 1901 and 1999";
constexpr std::string_view kComma = "Expected two birthdates separated by a comma";

// The answer to `line` as a batch's only line, parsed.
JsonValue Line(std::string_view line, bool* valid = nullptr) {
    const BatchOutput output = RunBatchStream(std::string(line) + "\n", {});
    const std::string& out = output.answers;
    if (valid != nullptr) *valid = output.allValid;
    EXPECT_FALSE(out.empty());
    EXPECT_EQ(out.back(), '\n');
    EXPECT_EQ(out.find('\n'), out.size() - 1) << "one line per object";
    const auto value = ParseStrictJson(out);
    EXPECT_TRUE(value.has_value()) << out;
    return value.value_or(JsonValue{});
}

struct ErrorCase {
    std::string_view line;
    std::string_view message;
    std::string_view reason;
};

constexpr std::string_view kNone = "no birthdate given";
constexpr std::string_view kDash =
    "a birthdate holds no '-'; write month/day/year, as in 05/21/94, or year-month-day, as in "
    "1994-05-21";
constexpr std::string_view kOther =
    "a birthdate holds no characters other than digits, blanks and '/'; write month/day/year, "
    "as in 05/21/94, or year-month-day, as in 1994-05-21";

const ErrorCase kErrors[] = {
    {"", kComma, kBlankLineReason},
    {" \t ", kComma, kBlankLineReason},
    {"\r", kComma, kBlankLineReason},  // the CR ends the line
    {"05/21/94;01/15/60", kComma, kSemicolonsReason},
    {" 05/21/94 ; 01/15/60 ", kComma, kSemicolonsReason},
    {"05/21/94\t01/15/60", kComma, kTabsReason},
    {"05/21/94;", kComma, kOneFieldReason},
    {"05/21/94", kComma, kOneFieldReason},
    {"05/21/94 01/15/60", kComma, kOneFieldReason},
    {"\"05/21/94,01/15/60\"", kComma, kOneFieldReason},
    {"05/21/94,01/15/60,", kComma, kMoreFieldsReason},
    {"05/21/94,\"01/15/60\",x", kComma, kMoreFieldsReason},
    {"\"05/21/94,01/15/60", kComma, "a quoted field has no closing quote"},
    {"\"05/21/94\"x,01/15/60", kComma, "text follows the closing quote of a field"},
    {"05/21/94,01/15/\"60\"", kComma, "a quote stands inside a field that is not quoted"},
    {",", kBoth, kNone},
    {",01/15/60", kBoth, kNone},
    {"05/21/94,", kBoth, kNone},
    {"05/21/94,\r", kBoth, kNone},
    {"x,", kBoth, kNone},
    {"05-21-94,01/15/60", kOwn, kDash},
    {"05/21/94,01/15/6O", kPartner,
     "a birthdate holds no 'O'; write month/day/year, as in 05/21/94, or year-month-day, as in "
     "1994-05-21"},
    {"05/21/94,\"01/15/60,\"", kPartner,
     "a birthdate holds no ','; write month/day/year, as in 05/21/94, or year-month-day, as in "
     "1994-05-21"},  // a quoted comma is the partner's
    {"\"05/21/94\"\"\",01/15/60", kOwn,
     "a birthdate holds no '\"'; write month/day/year, as in 05/21/94, or year-month-day, as in "
     "1994-05-21"},
    {"05/21/2000,01/15/60", kRange,
     "the year 2000 is not between 1901 and 1999; --years=1901-2099 takes the years up to 2099"},
    {"05/21/94,01/15/1900", kRange, "the year 1900 is not between 1901 and 1999"},
    {"13/01/2005,x", kRange,
     "the year 2005 is not between 1901 and 1999; --years=1901-2099 takes the years up to 2099"},
    {"02/29/93,01/01/01", kOwn, "no such date: 1993 is not a leap year"},
    {"05/21/94,02/30/92", kPartner, "no such date: February has at most 29 days"},
    {std::string_view("05/21/94\0,01/15/60", 18), kOwn,
     "a birthdate holds no NUL character; write month/day/year, as in 05/21/94, or "
     "year-month-day, as in 1994-05-21"},
    {"05/21/94,\xc3\xa9", kPartner, kOther},
    {"\xff\xfe,01/15/60", kOwn, kOther},
};

TEST(BatchLineTest, RejectedLinesCarryTheEntryMessage) {
    for (const ErrorCase& c : kErrors) {
        bool valid = true;
        const JsonValue v = Line(c.line, &valid);
        EXPECT_FALSE(valid) << c.line;
        ASSERT_NE(v.Member("error"), nullptr) << c.line;
        EXPECT_EQ(v.Member("error")->text, c.message) << c.line;
        EXPECT_EQ(v.Member("line")->number, 1);
        EXPECT_EQ(v.Member("score"), nullptr);
        ASSERT_NE(v.Member("reason"), nullptr) << c.line;
        EXPECT_EQ(v.Member("reason")->text, c.reason) << c.line;
        // A line of two fields gives them back; one that is not two has none to give.
        const bool twoFields = c.message != kComma;
        EXPECT_EQ(v.Member("you") != nullptr, twoFields) << c.line;
        EXPECT_EQ(v.Member("partner") != nullptr, twoFields) << c.line;
        EXPECT_EQ(v.members.size(), twoFields ? 5u : 3u) << c.line;
    }
}

// What each answer gives back of its line: the two texts as read, unquoted, without the CR that
// ends the line, and null for one too long to be a birthdate.
struct EchoCase {
    std::string_view line;
    const char* you;  // nullptr: null
    const char* partner;
};

const EchoCase kEchoes[] = {
    {"05/21/94,01/15/60", "05/21/94", "01/15/60"},
    {"05/21/94,01/15/60\r", "05/21/94", "01/15/60"},
    {"\"05/21/94\",\"01/15/60\"\r", "05/21/94", "01/15/60"},
    {" 1994-05-21 ,\t01/15/60", " 1994-05-21 ", "\t01/15/60"},
    {"\"say \"\"hi\"\"\",x", "say \"hi\"", "x"},
    {"\"a,b\",\"c\r\"", "a,b", "c\r"},
    {",", "", ""},
    {"\\,\x01", "\\", "\x01"},
    {"\xc3\xa9,\xff", "\xc3\xa9", "\xef\xbf\xbd"},  // not UTF-8: U+FFFD, as in any string
    {"123456789012345678901234567890123456789,x", "123456789012345678901234567890123456789", "x"},
    {"1234567890123456789012345678901234567890,x", nullptr, "x"},
    {"x,\"1234567890123456789012345678901234567\"\"\"", "x",
     "1234567890123456789012345678901234567\""},
    {"x,\"1234567890123456789012345678901234567\"\"\"\"\"\"\"", "x", nullptr},
};

TEST(BatchLineTest, AnswersGiveBothTextsBack) {
    for (const bool explain : {false, true}) {
        for (const EchoCase& c : kEchoes) {
            const std::string out = BatchAnswer(c.line, explain);
            const auto v = ParseStrictJson(out);
            ASSERT_TRUE(v.has_value()) << out;
            ASSERT_GE(v->members.size(), 3u) << out;
            // Right after the line's number, so that the key of a line is easy to find.
            EXPECT_EQ(v->members[1].name, "you") << out;
            EXPECT_EQ(v->members[2].name, "partner") << out;
            for (const auto& [member, expected] : {std::pair(&v->members[1].value, c.you),
                                                   std::pair(&v->members[2].value, c.partner)}) {
                if (expected == nullptr) {
                    EXPECT_EQ(member->kind, JsonValue::Kind::Null) << out;
                } else {
                    ASSERT_EQ(member->kind, JsonValue::Kind::String) << out;
                    EXPECT_EQ(member->text, expected) << out;
                }
            }
        }
    }
}

struct ResultCase {
    std::string line;
    const HandWorked& worked;
};

// A line of the pieces given, one after another.
std::string LineOf(std::initializer_list<std::string_view> pieces) {
    std::ostringstream line;
    for (const std::string_view piece : pieces)
        line << piece;
    return line.str();
}

// The readings worked by hand as lines: as written, with the persons exchanged, with a CR at
// the end, and with blanks around the dates and the own date's year in four digits (MM/DD/YY
// as MM/DD/19YY).
std::vector<ResultCase> ResultCases() {
    std::vector<ResultCase> cases;
    for (const HandWorked& w : kHandWorked) {
        const std::string_view own = w.own;
        cases.push_back({LineOf({own, ",", w.partner}), w});
        cases.push_back({LineOf({w.partner, ",", own}), w});
        cases.push_back({LineOf({own, ",", w.partner, "\r"}), w});
        cases.push_back(
            {LineOf({" ", own.substr(0, 6), "19", own.substr(6), " ,\t", w.partner}), w});
    }
    return cases;
}

TEST(BatchLineTest, AcceptedLinesCarryScoreYearMatchAndVerdict) {
    for (const ResultCase& c : ResultCases()) {
        const HandWorked& w = c.worked;
        bool valid = false;
        const JsonValue v = Line(c.line, &valid);
        EXPECT_TRUE(valid) << c.line;
        EXPECT_EQ(v.Member("line")->number, 1);
        EXPECT_EQ(v.Member("score")->number, w.score) << c.line;
        if (w.yearMatch == '\0') {
            EXPECT_EQ(v.Member("year_match")->kind, JsonValue::Kind::Null) << c.line;
        } else {
            EXPECT_EQ(v.Member("year_match")->text, std::string(1, w.yearMatch)) << c.line;
        }
        const JsonValue* verdict = v.Member("verdict");
        ASSERT_NE(verdict, nullptr);
        const std::string_view second = w.verdict2;
        ASSERT_EQ(verdict->items.size(), second.empty() ? 1u : 2u) << c.line;
        EXPECT_EQ(verdict->items[0].text, w.verdict1) << c.line;
        if (!second.empty()) {
            EXPECT_EQ(verdict->items[1].text, second) << c.line;
        }
        EXPECT_EQ(v.Member("error"), nullptr);
    }
}

// A field holds 39 bytes; a 40th draws that person's message, never a cut.
TEST(BatchLineTest, FortyBytesAreOneTooMany) {
    const std::string own39 = std::string(31, '0') + "05/21/94";
    const std::string own40 = "0" + own39;
    ASSERT_EQ(own39.size(), 39u);
    EXPECT_EQ(Line(own39 + ",01/15/60").Member("score")->number, 1);
    EXPECT_EQ(Line("01/15/60," + own39).Member("score")->number, 1);
    EXPECT_EQ(Line(own40 + ",01/15/60").Member("error")->text, kOwn);
    EXPECT_EQ(Line("01/15/60," + own40).Member("error")->text, kPartner);
    EXPECT_EQ(Line("01/15/60," + own39 + "\r").Member("score")->number, 1);
}

// The full way's answer to a whole line, appended to `out`.
void AppendFullAnswer(std::string_view line, const LineNumber& number, bool explain,
                      BatchCache& cache, std::string& out) {
    CsvPairReader reader;
    BatchLine split;
    split.split = reader.Split(line, split.fields, split.reason);
    AppendBatchAnswer(split, number, explain, cache, out);
}

TEST(BatchLineTest, AppendsWithoutTouchingWhatIsThere) {
    BatchCache cache(kDefaultYears);
    std::string out = "before\n";
    AppendFullAnswer("05/21/94,01/15/60", LineNumber(18446744073709551615ull), false, cache, out);
    EXPECT_EQ(out.substr(0, 7), "before\n");
    EXPECT_TRUE(out.substr(7).starts_with(R"({"line":18446744073709551615,)")) << out;
}

// Lines whose answer depends on lengths around the 39-byte limit, on a CR at the end, on
// where the first comma is, and on commas or CRs inside the parts.
std::vector<std::string> TrickyLines() {
    std::vector<std::string> lines;
    const std::string valid = "1/1/1";
    for (std::size_t pad = 0; pad < 80; pad += 1) {
        const std::string blanks(pad, ' ');
        lines.push_back(blanks + valid + "," + valid);
        lines.push_back(valid + "," + blanks + valid);
        lines.push_back(valid + "," + blanks + valid + "\r");
        lines.push_back(valid + "," + blanks + "\r" + valid);
        lines.push_back(blanks + "\r," + valid);
        lines.push_back(valid + "," + blanks);
        lines.push_back(valid + "," + blanks + "\r");
        lines.push_back(blanks + valid);
        lines.push_back(blanks + "," + blanks);
        lines.push_back(valid + "," + blanks + "," + valid);
        lines.push_back(valid + ",x" + blanks);
        lines.push_back(std::string(pad, 'x') + "," + valid);
        lines.push_back("\"" + blanks + valid + "\",\"" + valid + "\"");
        lines.push_back("\"" + valid + "\"\"" + blanks + "\"," + valid);
        lines.push_back(valid + ",\"" + blanks + "\r\"\r");
        lines.push_back("\"" + blanks + "," + valid);
        lines.push_back(valid + ",\"" + blanks + "\"" + blanks);
        lines.push_back(valid + "," + blanks + "\"");
        lines.push_back("\"" + blanks + "\",\"" + blanks + "\",");
    }
    lines.push_back(valid + "," + std::string(39, '\r'));
    lines.push_back(valid + "," + std::string(40, '\r'));
    lines.push_back(valid + "," + std::string(38, ' ') + "1\r");
    lines.push_back(valid + "," + std::string(39, ' ') + "1\r");
    lines.push_back(std::string(100000, '7') + "," + valid);
    lines.push_back(valid + "," + std::string(100000, '/'));
    lines.push_back(std::string(100000, ','));
    lines.push_back(std::string(100000, '\0'));
    lines.push_back("\"" + std::string(100000, ',') + "\"," + valid);
    lines.push_back(valid + ",\"" + std::string(100000, '"') + "\"");
    lines.push_back(valid + ",\"" + std::string(100001, '"'));
    return lines;
}

std::string Direct(std::string_view line) {
    return BatchAnswer(line);
}

// The line and its '\n' fed to a batch in pieces of up to 50 bytes, so that its end, a CR
// before it included, falls anywhere among them.
std::string InPieces(std::string_view line, std::mt19937& random) {
    std::uniform_int_distribution<std::size_t> size(1, 50);
    std::vector<std::size_t> pieces(1 + line.size() / 10);
    for (std::size_t& piece : pieces)
        piece = size(random);
    return RunBatchStream(std::string(line) + "\n", {}, pieces).answers;
}

// However long a line in pieces: at most one byte more than a birthdate holds of each field.
TEST(PartialLineTest, KeepsAFewBytesOfEachField) {
    for (const std::string& line : TrickyLines()) {
        PartialLine partial;
        for (std::size_t at = 0; at < line.size(); at += 7)
            partial.Append(std::string_view(line).substr(at, 7));
        const BatchLine kept = partial.End();
        EXPECT_LE(kept.fields.first.size(), kBirthdateBufferSize);
        EXPECT_LE(kept.fields.second.size(), kBirthdateBufferSize);
    }
}

TEST(PartialLineTest, AnswersAsTheWholeLineWouldInAnyPieces) {
    std::mt19937 random(7);
    for (const std::string& line : TrickyLines()) {
        for (int round = 0; round < 4; ++round) {
            ASSERT_EQ(InPieces(line, random), Direct(line)) << line.substr(0, 100);
        }
    }
}

TEST(PartialLineTest, RandomLinesAgree) {
    std::mt19937 random(11);
    constexpr std::string_view kAlphabet = "0123456789/, \r\t\nx\xc3\"\"";
    std::uniform_int_distribution<std::size_t> pick(0, kAlphabet.size() - 1), length(0, 90);
    for (int i = 0; i < 20000; ++i) {
        std::string line(length(random), ' ');
        for (char& c : line)
            c = kAlphabet[pick(random)];
        ASSERT_EQ(InPieces(line, random), Direct(line)) << line;
    }
}

TEST(PartialLineTest, EachEndStartsAFreshLine) {
    PartialLine partial;
    EXPECT_TRUE(partial.Empty());
    partial.Append("1/1/1,");
    EXPECT_FALSE(partial.Empty());
    EXPECT_TRUE(partial.End().split);
    EXPECT_TRUE(partial.Empty());
    partial.Append("\"05/21/94");
    EXPECT_FALSE(partial.End().split);
    partial.Append("05/21/94,\"01/15/60\"");
    const BatchLine line = partial.End();
    ASSERT_TRUE(line.split);
    EXPECT_EQ(line.fields.first, "05/21/94");
    EXPECT_EQ(line.fields.second, "01/15/60");
}

constexpr std::string_view kWideRange = "Specify a date that falls between the years 1901 and 2099";

struct RangeLine {
    std::string_view line;
    YearRange years;
    std::string_view error;              // empty for a reading
    std::string_view monthDayYear = {};  // a reading: the same line, month/day/year dates
};

const RangeLine kRangeLines[] = {
    {"1994-05-21,1960-01-15", kDefaultYears, "", "05/21/1994,01/15/1960"},
    {"1994-05-21,1960-01-15", kWideYears, "", "05/21/1994,01/15/1960"},
    {" 1996-02-29\t,01/15/60\r", kDefaultYears, "", "02/29/1996,01/15/60"},
    {"2001-05-21,01/15/60", kWideYears, "", "05/21/2001,01/15/60"},
    {"05/21/94,2000-02-29", kWideYears, "", "05/21/94,02/29/2000"},
    {"2099-12-31,1901-01-01", kWideYears, "", "12/31/2099,01/01/1901"},
    {"2001-05-21,01/15/60", kDefaultYears, kRange},
    {"05/21/2001,01/15/60", kDefaultYears, kRange},
    {"05/21/94,2000-02-29", kDefaultYears, kRange},
    {"2100-01-01,01/15/60", kWideYears, kWideRange},
    {"05/21/94,02/29/2100", kWideYears, kWideRange},
    {"0094-05-21,01/15/60", kWideYears, kWideRange},
    {"0094-05-21,01/15/60", kDefaultYears, kRange},
    {"1994-02-29,01/15/60", kWideYears, kOwn},
    {"05/21/94,1994-02-30", kDefaultYears, kPartner},
    {"1994-5-21,01/15/60", kDefaultYears, kOwn},
    {"05/21/94,\"1994-05-21,\"", kWideYears, kPartner},
    {",1994-05-21", kWideYears, kBoth},
};

std::string LineIn(std::string_view line, YearRange years, bool explain = false) {
    return BatchAnswer(line, explain, years);
}

// An answer from its score on.
std::string Reading(const std::string& answer) {
    return answer.substr(std::min(answer.find("\"score\""), answer.size()));
}

TEST(BatchLineTest, IsoDatesAndYearsAsTheRangeHasThem) {
    for (const RangeLine& c : kRangeLines) {
        const std::string out = LineIn(c.line, c.years);
        const auto v = ParseStrictJson(out);
        ASSERT_TRUE(v.has_value()) << out;
        if (!c.error.empty()) {
            ASSERT_NE(v->Member("error"), nullptr) << c.line;
            EXPECT_EQ(v->Member("error")->text, c.error) << c.line;
            continue;
        }
        EXPECT_EQ(v->Member("error"), nullptr) << c.line << out;
        // The same reading; only the texts given back differ.
        EXPECT_EQ(Reading(out), Reading(LineIn(c.monthDayYear, c.years))) << c.line;
        EXPECT_EQ(Reading(LineIn(c.line, c.years, true)),
                  Reading(LineIn(c.monthDayYear, c.years, true)))
            << c.line;
    }
}

TEST(BatchLineTest, TheRankIsTakenAmongThePartnersOfTheRange) {
    for (const auto& [years, partners, name] : {std::tuple(kDefaultYears, 36159, "1901-1999"),
                                                std::tuple(kWideYears, 72684, "1901-2099")}) {
        // The same own date twice: once worked out, once from what was kept.
        for (int round = 0; round < 2; ++round) {
            const auto v = ParseStrictJson(LineIn("05/21/94,1960-01-15", years, true));
            ASSERT_TRUE(v.has_value());
            const JsonValue& rank = *v->Member("rank");
            EXPECT_EQ(rank.Member("partners")->number, partners);
            EXPECT_EQ(rank.Member("years")->text, name);
        }
    }
}

// An ISO date around the 39-byte limit, in pieces as in one.
TEST(PartialLineTest, IsoLinesAnswerAsWholeLines) {
    std::mt19937 random(13);
    for (std::size_t pad = 0; pad < 45; ++pad) {
        const std::string blanks(pad, ' ');
        for (const std::string& line :
             {blanks + "1994-05-21,1960-01-15", "1994-05-21," + blanks + "1960-01-15\r",
              "1994-05-21 ," + blanks + "1960-01-15" + blanks,
              blanks + "1994-05-21" + blanks + ",1/1/1"}) {
            for (int round = 0; round < 4; ++round)
                ASSERT_EQ(InPieces(line, random), Direct(line)) << line;
        }
    }
}

// Line numbers go up to the largest 64-bit number, in both ways of answering a line and with and
// without the worked reading.
TEST(BatchLineTest, TheLargestLineNumberInBothModes) {
    const LineNumber largest(18446744073709551615ull);
    for (const std::string line : {"05/21/94,01/15/60", "x", "1/1/1,1/1/2000"}) {
        BatchCache cache(kDefaultYears);
        std::vector<std::string> answers(2);
        AppendFullAnswer(line, largest, false, cache, answers[0]);
        AppendFullAnswer(line, largest, true, cache, answers[1]);
        // And the one-pass way, which takes each of these lines.
        std::string space(kPlainAnswerSpace, '\0');
        const PlainAnswer plain = WritePlainAnswer(line, line.size(), largest, cache, space.data());
        ASSERT_NE(plain.end, nullptr) << line;
        answers.push_back(space.substr(0, static_cast<std::size_t>(plain.end - space.data())));
        EXPECT_EQ(answers[2], answers[0]);
        for (const std::string& out : answers) {
            const auto object = ParseStrictJson(out);
            ASSERT_TRUE(object.has_value()) << out;
            EXPECT_TRUE(out.starts_with(R"({"line":18446744073709551615,)")) << out;
        }
    }
}

}  // namespace
