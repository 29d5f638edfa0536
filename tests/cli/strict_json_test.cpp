// The checker the other tests rely on must itself tell valid JSON from invalid.

#include <gtest/gtest.h>

#include "tests/support/strict_json.h"

namespace {

struct JsonCase {
    std::string_view text;
    bool valid;
};

// Raw literals hand the parser the backslash escapes as written, while ordinary literals hand it
// the bytes themselves: the tab case holds a real tab inside the string, which JSON allows only in
// escaped form.
constexpr JsonCase kCases[] = {
    {R"({"a":1,"b":[true,false,null],"c":"x"})", true},
    {R"(  [ -0.5e+3 , 0 , 12 ]  )", true},
    {R"("\u00e9\ud83d\ude00\n\t\"\\\/")", true},
    {"\"caf\xc3\xa9\"", true},
    {R"({})", true},
    {R"([])", true},
    {R"({"a":1,})", false},
    {R"([1,])", false},
    {R"({"a" 1})", false},
    {R"({"a":1}{"b":2})", false},
    {R"({"a":1,"a":2})", false},
    {"\"tab\there\"", false},
    {"\"nul\0here\"", false},
    {"\"\xff\"", false},
    {"\"\xc3\"", false},
    {"\"\xed\xa0\x80\"", false},  // an encoded surrogate
    {"\"\xc0\xaf\"", false},      // an overlong form
    {R"("\ud83d")", false},       // a lone high surrogate
    {R"("\x41")", false},
    {R"(01)", false},
    {R"(1.)", false},
    {R"(tru)", false},
    {R"("open)", false},
    {"", false},
};

TEST(JsonValueTest, TellsValidFromInvalid) {
    for (const JsonCase& c : kCases) {
        const std::string text(c.text.data(), c.text.size());
        EXPECT_EQ(ParseStrictJson(text).has_value(), c.valid) << text;
    }
}

TEST(JsonValueTest, EmbeddedNulIsRejected) {
    // The length is given because a string built from the bare literal would end at the NUL. The
    // five characters are quote, a, NUL, b, quote.
    const std::string text("\"a\0b\"", 5);
    EXPECT_FALSE(ParseStrictJson(text).has_value());
}

TEST(JsonValueTest, DecodesMembersAndEscapes) {
    const auto v = ParseStrictJson(R"({"n":-3,"s":"a\"b\u00e9","l":["x","y"],"z":null})");
    ASSERT_TRUE(v.has_value());
    EXPECT_EQ(v->Member("n")->number, -3);
    EXPECT_EQ(v->Member("s")->text, "a\"b\xc3\xa9");
    ASSERT_EQ(v->Member("l")->items.size(), 2u);
    EXPECT_EQ(v->Member("l")->items[1].text, "y");
    // A member whose value is null is still found, with kind Null; a name that is absent gives a
    // null pointer instead.
    EXPECT_EQ(v->Member("z")->kind, JsonValue::Kind::Null);
    EXPECT_EQ(v->Member("missing"), nullptr);
}

}  // namespace
