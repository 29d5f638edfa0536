// The JSON checker that judges the batch output must itself reject what is not JSON,
// or the fuzzer would pass anything. run-fuzzers runs this before fuzzing.

#include <cstdio>
#include <string_view>

#include "strict_json.h"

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

}  // namespace

int main() {
    int failures = 0;
    for (const Case& c : kCases) {
        if (IsStrictJson(c.text) != c.valid) {
            std::fprintf(stderr, "strict_json_selftest: wrong answer for [%.*s]: expected %s\n",
                         static_cast<int>(c.text.size()), c.text.data(),
                         c.valid ? "valid" : "invalid");
            ++failures;
        }
    }
    std::string_view deep(
        "[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[");
    if (IsStrictJson(deep)) {
        std::fprintf(stderr, "strict_json_selftest: unbalanced deep nesting accepted\n");
        ++failures;
    }
    return failures == 0 ? 0 : 1;
}
