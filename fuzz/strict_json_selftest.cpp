// The JSON reader that judges the batch output must itself reject what is not JSON and
// read back what was written, or the fuzzer would pass anything. run-fuzzers runs this
// before fuzzing.

#include <cstdio>
#include <string_view>

#include "tests/support/strict_json.h"

namespace {

struct Case {
    std::string_view text;
    bool valid;
};

using namespace std::string_view_literals;

constexpr Case kCases[] = {
    {R"({"line":1,"score":1,"year_match":null,"verdict":["Compatible !"]})", true},
    {R"({"line":2,"error":"Your Birthdate Entry is incorrect"})", true},
    {R"( { "a" : [ 1 , -0.5e+3 , true , false , null , {} , [] ] } )", true},
    {R"("\" \\ \/ \b \f \n \r \t \u00e9 \uD834\uDD1E")", true},
    {"\"\xc3\xa9 \xe2\x82\xac \xf0\x9f\x98\x80\"", true},
    {"0", true},
    {"-0", true},
    {"1E5", true},
    {"[[[[[[[[[[]]]]]]]]]]", true},
    {"", false},
    {" ", false},
    {"{", false},
    {"}", false},
    {"{\"a\":1,}", false},
    {"[1,]", false},
    {"[1 2]", false},
    {"{\"a\" 1}", false},
    {"{a:1}", false},
    {"{1:1}", false},
    {"{} {}", false},
    {"{}x", false},
    {"01", false},
    {"1.", false},
    {".5", false},
    {"+1", false},
    {"1e", false},
    {"-", false},
    {"tru", false},
    {"True", false},
    {"nul", false},
    {"'a'", false},
    {"\"unterminated", false},
    {"\"tab\there\"", false},
    {"\"new\nline\"", false},
    {"\"nul\0byte\""sv, false},
    {R"("\x41")", false},
    {R"("\u12G4")", false},
    {R"("\u12")", false},
    {R"("\uD834")", false},
    {R"("\uD834\u0041")", false},
    {R"("\uDD1E")", false},
    {"\"\xff\"", false},
    {"\"\xc0\xaf\"", false},
    {"\"\xe0\x80\xaf\"", false},
    {"\"\xed\xa0\x80\"", false},
    {"\"\xf4\x90\x80\x80\"", false},
    {"\"\xc3\"", false},
    {"\"\xe2\x82\"", false},
    {"\"\x80\"", false},
    {"{\"line\":1}\n", true},
    {"\v1", false},
};

// A string value and the UTF-8 it must decode to.
struct Decoding {
    // The JSON text keeps its surrounding quotes; the decoded text has none.
    std::string_view json;
    std::string_view decoded;
};

constexpr Decoding kDecodings[] = {
    {R"("plain")", "plain"},
    {R"("")", ""},
    {R"("a\"b\\c\/d")", "a\"b\\c/d"},
    {R"("\b\f\n\r\t")", "\b\f\n\r\t"},
    {R"("\u0041\u00e9\u20AC")", "A\xc3\xa9\xe2\x82\xac"},
    {R"("\u0000")", "\0"sv},
    {R"("\uD834\uDD1E")", "\xf0\x9d\x84\x9e"},
    {R"("\ufffd")", "\xef\xbf\xbd"},
    {"\"\xc3\xa9\xf0\x9f\x98\x80\"", "\xc3\xa9\xf0\x9f\x98\x80"},
};

// Returns 1 so that a caller can add it to its count or return it as its own result. The length is
// passed because a view need not end in a NUL.
int Fail(const char* what, std::string_view text) {
    std::fprintf(stderr, "strict_json_selftest: %s: [%.*s]\n", what, static_cast<int>(text.size()),
                 text.data());
    return 1;
}

int CheckDecodings() {
    int failures = 0;
    for (const Decoding& d : kDecodings) {
        const auto value = ParseStrictJson(d.json, DuplicateMembers::Kept);
        // The test for a missing value comes first, since the other two read through it.
        if (!value || value->kind != JsonValue::Kind::String || value->text != d.decoded)
            failures += Fail("wrong decoding", d.json);
    }
    return failures;
}

// Members in their order, duplicates kept, numbers as written, nested values whole.
int CheckTree() {
    // The second "x" differs from the first in both kind and value, so the checks below can tell
    // which of the two a lookup found.
    constexpr std::string_view text =
        R"({"line":12,"x":-0.5e+3,"x":true,"v":["A","B"],"p":{"n":null,"f":false},"e":{}})";
    const auto value = ParseStrictJson(text, DuplicateMembers::Kept);
    // Leaves at once, because everything below looks into the object's members.
    if (!value || value->kind != JsonValue::Kind::Object) return Fail("not an object", text);
    int failures = 0;
    const char* names[] = {"line", "x", "x", "v", "p", "e"};
    if (value->members.size() != std::size(names)) failures += Fail("member count", text);
    // Bounded by both lengths, so a wrong member count, already reported above, does not lead to
    // reading past either list.
    for (std::size_t i = 0; i < value->members.size() && i < std::size(names); ++i) {
        if (value->members[i].name != names[i]) failures += Fail("member name", names[i]);
    }
    const JsonValue* line = value->Member("line");
    if (!line || line->kind != JsonValue::Kind::Number || line->text != "12")
        failures += Fail("number member", text);
    const JsonValue* x = value->Member("x");
    // Looking up a repeated name must give the first member, and its number must keep its
    // spelling: -0.5e+3, not -500.
    if (!x || x->text != "-0.5e+3") failures += Fail("first of duplicate members", text);
    const JsonValue* v = value->Member("v");
    if (!v || v->kind != JsonValue::Kind::Array || v->items.size() != 2 ||
        v->items[0].text != "A" || v->items[1].text != "B")
        failures += Fail("array member", text);
    const JsonValue* p = value->Member("p");
    // The member must be there as a Boolean that holds false, so a false value cannot be confused
    // with an absent one.
    if (!p || !p->Member("n") || p->Member("n")->kind != JsonValue::Kind::Null || !p->Member("f") ||
        p->Member("f")->kind != JsonValue::Kind::Boolean || p->Member("f")->boolean)
        failures += Fail("nested object", text);
    const JsonValue* e = value->Member("e");
    if (!e || e->kind != JsonValue::Kind::Object || !e->members.empty())
        failures += Fail("empty object", text);
    if (value->Member("missing") || line->Member("line")) failures += Fail("absent member", text);
    return failures;
}

}  // namespace

int main() {
    int failures = 0;
    for (const Case& c : kCases) {
        // Comparing the two answers catches both a valid text refused and an invalid one accepted.
        if (ParseStrictJson(c.text, DuplicateMembers::Kept).has_value() != c.valid) {
            std::fprintf(stderr, "strict_json_selftest: wrong answer for [%.*s]: expected %s\n",
                         static_cast<int>(c.text.size()), c.text.data(),
                         c.valid ? "valid" : "invalid");
            ++failures;
        }
    }
    // No bracket is ever closed, so the text is invalid at any depth limit; this does not show
    // where such a limit lies.
    std::string_view deep(
        "[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[");
    if (ParseStrictJson(deep, DuplicateMembers::Kept).has_value()) {
        std::fprintf(stderr, "strict_json_selftest: unbalanced deep nesting accepted\n");
        ++failures;
    }
    failures += CheckDecodings();
    failures += CheckTree();
    // Failures from all the checks are added up before the exit status is chosen, so one run
    // reports every group.
    return failures == 0 ? 0 : 1;
}
