// JSON strings come out escaped and always valid, whatever bytes go in.

#include <gtest/gtest.h>

#include <random>

#include "cli/text/json.h"
#include "tests/support/strict_json.h"

namespace {

struct EscapeCase {
    std::string_view input;
    std::string_view json;
};

constexpr EscapeCase kEscapes[] = {
    {"plain", R"("plain")"},
    {"say \"hi\"", R"("say \"hi\"")"},
    {"back\\slash", R"("back\\slash")"},
    {"a\nb\tc\rd\be\ff", R"("a\nb\tc\rd\be\ff")"},
    {std::string_view("nul\0x", 5), R"("nul\u0000x")"},
    {"\x01\x1f\x7f", R"("\u0001\u001f\u007f")"},
    {"caf\xc3\xa9", "\"caf\xc3\xa9\""},
    {"\xf0\x9f\x98\x80", "\"\xf0\x9f\x98\x80\""},
    {"\xff", R"("\ufffd")"},
    {"\xc3", R"("\ufffd")"},
    {"\xc3(", R"("\ufffd(")"},
    {"\xc0\xaf", R"("\ufffd\ufffd")"},
    {"\xed\xa0\x80", R"("\ufffd\ufffd\ufffd")"},
    {"\xf4\x90\x80\x80", R"("\ufffd\ufffd\ufffd\ufffd")"},
    {"\xe2\x82", R"("\ufffd\ufffd")"},
    {"", R"("")"},
};

TEST(JsonTest, EscapesStrings) {
    for (const EscapeCase& c : kEscapes) {
        std::string out;
        AppendJsonString(c.input, out);
        EXPECT_EQ(out, c.json);
    }
}

// Runs of plain text are looked at eight bytes at a time: each byte that needs more than itself
// is found wherever it stands among them, at each place of a 20-byte text.
TEST(JsonTest, EscapesAnyByteAnywhereInALongerText) {
    const struct {
        char byte;
        std::string_view written;
    } bytes[] = {{'"', "\\\""},       {'\\', "\\\\"},      {'\x01', "\\u0001"},
                 {'\x1f', "\\u001f"}, {'\x7f', "\\u007f"}, {'\x80', "\\ufffd"},
                 {'\xff', "\\ufffd"}, {' ', " "},          {'~', "~"}};
    for (const auto& [byte, written] : bytes) {
        for (std::size_t at = 0; at < 20; ++at) {
            std::string text(20, 'a');
            text[at] = byte;
            std::string out;
            AppendJsonString(text, out);
            std::string expected = "\"";
            expected.append(at, 'a').append(written).append(19 - at, 'a') += '"';
            EXPECT_EQ(out, expected) << static_cast<int>(byte) << " at " << at;
        }
    }
}

TEST(JsonTest, WellFormedTextSurvivesTheRoundTrip) {
    for (const EscapeCase& c : kEscapes) {
        std::string out;
        AppendJsonString(c.input, out);
        const auto value = ParseStrictJson(out);
        ASSERT_TRUE(value.has_value()) << out;
        if (out.find("\\ufffd") == std::string::npos) {
            EXPECT_EQ(value->text, c.input);
        }
    }
}

TEST(JsonTest, RandomBytesAlwaysGiveValidJson) {
    std::mt19937 random(20260401);
    std::uniform_int_distribution<int> byte(0, 255), length(0, 40);
    for (int i = 0; i < 20000; ++i) {
        std::string input(static_cast<std::size_t>(length(random)), '\0');
        for (char& c : input)
            c = static_cast<char>(byte(random));
        std::string out;
        AppendJsonString(input, out);
        ASSERT_TRUE(ParseStrictJson(out).has_value()) << out;
    }
}

TEST(JsonTest, IntegersAndVerdicts) {
    std::string out;
    AppendJsonInt(-3, out);
    out += ' ';
    AppendJsonInt(0, out);
    out += ' ';
    AppendJsonInt(18446744073709551LL, out);
    out += ' ';
    AppendJsonVerdictChar('c', out);
    AppendJsonVerdictChar('i', out);
    AppendJsonVerdictChar('\0', out);
    AppendJsonVerdictChar('x', out);
    EXPECT_EQ(out, R"(-3 0 18446744073709551 "c""i"nullnull)");
}

// The commas between members and items are the writers' to put, nested or not, empty or not.
TEST(JsonTest, ObjectsAndArraysPutTheirCommas) {
    std::string out;
    JsonObject object(out);
    object.String("name", "Ann \"Nan\"");
    object.Int("score", -3);
    JsonArray list(object.Member("list"));
    list.Close();
    JsonArray rows(object.Member("rows"));
    for (int row = 0; row < 2; ++row) {
        JsonArray cells(rows.Item());
        for (int cell = 0; cell < 3; ++cell)
            AppendJsonInt(row * 3 + cell, cells.Item());
        cells.Close();
    }
    rows.Close();
    JsonObject inner(object.Member("inner"));
    inner.Close();
    object.Member("raw") += "null";
    object.Close();
    EXPECT_EQ(out, R"({"name":"Ann \"Nan\"","score":-3,"list":[],"rows":[[0,1,2],[3,4,5]],)"
                   R"("inner":{},"raw":null})");
    ASSERT_TRUE(ParseStrictJson(out).has_value()) << out;
}

// Members that go on an object begun elsewhere: after a member, or as its first.
TEST(JsonTest, MembersGoOnAnObjectBegunElsewhere) {
    for (const bool first : {true, false}) {
        std::string out = first ? "{" : "{\"a\":1";
        JsonObject members = JsonObject::Continuing(out, first);
        members.Int("b", 2);
        members.String("c", "x");
        out += '}';
        EXPECT_EQ(out, first ? R"({"b":2,"c":"x"})" : R"({"a":1,"b":2,"c":"x"})");
    }
}

}  // namespace
