#include "cli/csv_record.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace {

struct SplitCase {
    std::string_view line;
    std::string_view first;
    std::string_view second;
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

INSTANTIATE_TEST_SUITE_P(
    Lines, CsvPairSplit,
    testing::Values(SplitCase{"05/21/94,01/15/60", "05/21/94", "01/15/60"},
                    SplitCase{"05/21/94,01/15/60\r", "05/21/94", "01/15/60"},
                    SplitCase{"\"05/21/94\",\"01/15/60\"", "05/21/94", "01/15/60"},
                    SplitCase{"\"05/21/94\",01/15/60\r", "05/21/94", "01/15/60"},
                    SplitCase{"\"Smith, Ann\",1994-05-21", "Smith, Ann", "1994-05-21"},
                    SplitCase{"\"say \"\"hi\"\"\",x", "say \"hi\"", "x"},
                    SplitCase{"\"\",\"\"", "", ""}, SplitCase{",", "", ""},
                    SplitCase{"a,\"b\r\"", "a", "b\r"},
                    SplitCase{"\"a,b\",\"c,\"\"d\"", "a,b", "c,\"d"}));

struct RejectCase {
    std::string_view line;
    std::string_view reason;
};

class CsvPairReject : public testing::TestWithParam<RejectCase> {};

TEST_P(CsvPairReject, NamesWhatIsWrong) {
    CsvPairReader reader;
    CsvPair fields;
    std::string_view reason;
    EXPECT_FALSE(reader.Split(GetParam().line, fields, reason));
    EXPECT_EQ(reason, GetParam().reason);
}

INSTANTIATE_TEST_SUITE_P(
    Lines, CsvPairReject,
    testing::Values(
        RejectCase{"", "expected two fields separated by a comma, found one"},
        RejectCase{"05/21/94", "expected two fields separated by a comma, found one"},
        RejectCase{"\"05/21/94\"", "expected two fields separated by a comma, found one"},
        RejectCase{"a,b,c", "expected two fields separated by a comma, found more"},
        RejectCase{"\"a\",\"b\",c", "expected two fields separated by a comma, found more"},
        RejectCase{"\"a,b", "a quoted field has no closing quote"},
        RejectCase{"a,\"b", "a quoted field has no closing quote"},
        RejectCase{"\"a\"x,b", "text follows the closing quote of a field"},
        RejectCase{"a,\"b\" ", "text follows the closing quote of a field"},
        RejectCase{"a\"b,c", "a quote stands inside a field that is not quoted"},
        RejectCase{"a, \"b\"", "a quote stands inside a field that is not quoted"}));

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
