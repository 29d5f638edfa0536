#include "reading/csv_record.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "tests/support/csv_reasons.h"

namespace {

struct SplitCase {
    std::string_view line;
    std::string_view first;
    std::string_view second;
};

const SplitCase kSplits[] = {
    {"05/21/94,01/15/60", "05/21/94", "01/15/60"},
    {"\"05/21/94\",\"01/15/60\"", "05/21/94", "01/15/60"},
    {"\"Smith, Ann\",1994-05-21", "Smith, Ann", "1994-05-21"},
    {"\"say \"\"hi\"\"\",x", "say \"hi\"", "x"},
    {"\"\",\"\"", "", ""},
    {",", "", ""},
    {"a,\"b\r\"", "a", "b\r"},
    {"\"a,b\",\"c,\"\"d\"", "a,b", "c,\"d"},
    // A line comes without its end, so a CR is text like any other.
    {"05/21/94,01/15/60\r", "05/21/94", "01/15/60\r"},
    {"a,b\r\r", "a", "b\r\r"},
    {"\"\"\"\",\"\r\"", "\"", "\r"},
    {"\r,\r\r", "\r", "\r\r"},
};

class CsvPairSplit : public testing::TestWithParam<SplitCase> {};

TEST_P(CsvPairSplit, GivesTheTwoFieldsAsWritten) {
    CsvPairReader reader;
    CsvPair fields;
    std::string_view reason;
    ASSERT_TRUE(reader.Split(GetParam().line, fields, reason)) << reason;
    EXPECT_EQ(fields.first, GetParam().first);
    EXPECT_EQ(fields.second, GetParam().second);
}

INSTANTIATE_TEST_SUITE_P(Lines, CsvPairSplit, testing::ValuesIn(kSplits));

struct RejectCase {
    std::string_view line;
    std::string_view reason;
};

const RejectCase kRejects[] = {
    {"", kBlankLineReason},
    {" ", kBlankLineReason},
    {" \t \t", kBlankLineReason},
    {"\r", kOneFieldReason},
    {" \r", kOneFieldReason},
    // Fields separated otherwise than by a comma: text other than blanks either side.
    {"05/21/94;01/15/60", kSemicolonsReason},
    {"Ann ; 05/21/94", kSemicolonsReason},
    {"a;;b", kSemicolonsReason},
    {";a;b;", kSemicolonsReason},
    {"a;\tb", kSemicolonsReason},
    {"05/21/94\t01/15/60", kTabsReason},
    {"a \t b", kTabsReason},
    {"a\t\tb\t", kTabsReason},
    {"a;", kOneFieldReason},
    {";a", kOneFieldReason},
    {" ; ", kOneFieldReason},
    {"\t;\t", kOneFieldReason},
    {"a\t", kOneFieldReason},
    {"\t a", kOneFieldReason},
    {"\"a;b\"", kOneFieldReason},  // a quoted field is one, whatever it holds
    {"\"a\tb\"", kOneFieldReason},
    {"\"a\";b", kAfterQuoteReason},
    {"a;\"b\"", kQuoteInsideReason},
    {"05/21/94", kOneFieldReason},
    {"\"05/21/94\"", kOneFieldReason},
    {"\"a,b\"", kOneFieldReason},
    {"a,b,c", kMoreFieldsReason},
    {"\"a\",\"b\",c", kMoreFieldsReason},
    {"a,b,\"c", kMoreFieldsReason},  // the third field is one too many before it is unclosed
    {"\"a,b", kUnclosedQuoteReason},
    {"a,\"b", kUnclosedQuoteReason},
    {"a,\"b\r", kUnclosedQuoteReason},
    {"\"a\"x,b", kAfterQuoteReason},
    {"a,\"b\" ", kAfterQuoteReason},
    {"\"a\"\r,b", kAfterQuoteReason},
    {"a,\"b\"\r", kAfterQuoteReason},
    {"a\"b,c", kQuoteInsideReason},
    {"a, \"b\"", kQuoteInsideReason},
    {"a\",\"b", kQuoteInsideReason},
};

class CsvPairReject : public testing::TestWithParam<RejectCase> {};

TEST_P(CsvPairReject, NamesWhatIsWrong) {
    CsvPairReader reader;
    CsvPair fields;
    std::string_view reason;
    EXPECT_FALSE(reader.Split(GetParam().line, fields, reason));
    EXPECT_EQ(reason, GetParam().reason);
}

INSTANTIATE_TEST_SUITE_P(Lines, CsvPairReject, testing::ValuesIn(kRejects));

struct Outcome {
    bool split;
    std::string first, second;
    std::string_view reason;
    bool operator==(const Outcome&) const = default;
};

Outcome OutcomeOf(bool split, const CsvPair& fields, std::string_view reason) {
    if (!split) return {false, {}, {}, reason};
    return {true, std::string(fields.first), std::string(fields.second), {}};
}

Outcome Whole(std::string_view line) {
    CsvPairReader reader;
    CsvPair fields;
    std::string_view reason;
    const bool split = reader.Split(line, fields, reason);
    return OutcomeOf(split, fields, reason);
}

// The line fed in pieces, cut before each offset of `cuts`, to a reader that has read others.
Outcome InPieces(CsvPairReader& reader, std::string_view line,
                 const std::vector<std::size_t>& cuts) {
    std::size_t at = 0;
    for (const std::size_t cut : cuts) {
        reader.Append(line.substr(at, cut - at));
        at = cut;
    }
    reader.Append(line.substr(at));
    CsvPair fields;
    std::string_view reason;
    const bool split = reader.EndLine(fields, reason);
    return OutcomeOf(split, fields, reason);
}

std::vector<std::string_view> EveryLine() {
    std::vector<std::string_view> lines;
    for (const SplitCase& c : kSplits)
        lines.push_back(c.line);
    for (const RejectCase& c : kRejects)
        lines.push_back(c.line);
    return lines;
}

// Every line of both tables splits in pieces as it does whole: in two, cut anywhere, and a byte
// at a time.
TEST(CsvPairReader, PiecesSplitAsTheWholeLine) {
    CsvPairReader reader;
    for (const std::string_view line : EveryLine()) {
        const Outcome whole = Whole(line);
        for (std::size_t cut = 0; cut <= line.size(); ++cut)
            EXPECT_EQ(InPieces(reader, line, {cut}), whole) << line << " cut at " << cut;
        std::vector<std::size_t> bytes;
        for (std::size_t i = 1; i < line.size(); ++i)
            bytes.push_back(i);
        EXPECT_EQ(InPieces(reader, line, bytes), whole) << line << " a byte at a time";
    }
}

// A reader that keeps a few bytes of each field gives that much of it, and its whole length.
TEST(CsvPairReader, KeepsAsMuchOfAFieldAsItIsAsked) {
    const std::string longField(1000, '7');
    for (const bool quoted : {false, true}) {
        const std::string line = quoted ? "\"" + longField + "\",\"a\"\"b\"" : longField + ",ab";
        CsvPairReader reader(5);
        CsvPair fields;
        std::string_view reason;
        ASSERT_TRUE(reader.Split(line, fields, reason)) << reason;
        EXPECT_EQ(fields.first, "77777");
        EXPECT_EQ(reader.FieldLength(0), 1000u);
        EXPECT_EQ(reader.FieldLength(1), quoted ? 3u : 2u);
        for (std::size_t at = 0; at < line.size(); at += 7)
            reader.Append(std::string_view(line).substr(at, 7));
        ASSERT_TRUE(reader.EndLine(fields, reason)) << reason;
        EXPECT_EQ(fields.first, "77777");
        EXPECT_EQ(fields.second, quoted ? "a\"b" : "ab");
        EXPECT_EQ(reader.FieldLength(0), 1000u);
    }
}

TEST(CsvPairReader, EachSplitGivesItsOwnLinesFields) {
    CsvPairReader reader;
    CsvPair fields;
    std::string_view reason;
    ASSERT_TRUE(reader.Split("\"one\",\"two\"", fields, reason));
    const std::string first(fields.first);
    ASSERT_TRUE(reader.Split("\"three\",\"four\"", fields, reason));
    EXPECT_EQ(first, "one");
    EXPECT_EQ(fields.first, "three");
    EXPECT_EQ(fields.second, "four");
}

}  // namespace
