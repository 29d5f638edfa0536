// Text from the user as the program shows it to people: what stands as it is, what is escaped
// and how, in each of the two forms.

#include "cli/text/shown_text.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct ShownCase {
    std::string text;
    std::string quotedAscii;  // as ShownForm::kQuotedAscii shows it
    std::string utf8;         // as ShownForm::kUtf8 shows it
};

const ShownCase kCases[] = {
    {"", "", ""},
    {"Ann Lee, 05/21/94", "Ann Lee, 05/21/94", "Ann Lee, 05/21/94"},
    {"O'Brien", "O\\'Brien", "O'Brien"},
    {"back\\slash", "back\\\\slash", "back\\\\slash"},
    {"Ev\x1b]0;pwned\x07il", "Ev\\x1B]0;pwned\\x07il", "Ev\\x1B]0;pwned\\x07il"},
    {"B\x1b[2J", "B\\x1B[2J", "B\\x1B[2J"},
    {std::string("N\0U\rL\tL\v\f\n", 10), "N\\x00U\\x0DL\\x09L\\x0B\\x0C\\x0A",
     "N\\x00U\\x0DL\\x09L\\x0B\\x0C\\x0A"},
    {"del\x7f", "del\\x7F", "del\\x7F"},
    // Letters beyond ASCII show in UTF-8 alone.
    {"Zo\xc3\xab \xc3\x96"
     "d\xc3\xb6n",
     "Zo\\xC3\\xAB \\xC3\\x96d\\xC3\\xB6n",
     "Zo\xc3\xab \xc3\x96"
     "d\xc3\xb6n"},
    {"\xe6\x9d\x8e \xf0\x9f\x98\x80", "\\xE6\\x9D\\x8E \\xF0\\x9F\\x98\\x80",
     "\xe6\x9d\x8e \xf0\x9f\x98\x80"},
    // The C1 controls, U+0080 to U+009F (U+009B is the terminal's CSI), next to U+00A0.
    {"a\xc2\x9b"
     "2J\xc2\x80\xc2\x9f\xc2\xa0",
     "a\\xC2\\x9B2J\\xC2\\x80\\xC2\\x9F\\xC2\\xA0", "a\\xC2\\x9B2J\\xC2\\x80\\xC2\\x9F\xc2\xa0"},
    // The bidi embeddings, overrides and isolates, and the line and paragraph separators.
    {"\xe2\x80\xae"
     "evil",
     "\\xE2\\x80\\xAEevil", "\\xE2\\x80\\xAEevil"},
    {"\xe2\x80\xaa\xe2\x80\xad\xe2\x81\xa6\xe2\x81\xa9",
     "\\xE2\\x80\\xAA\\xE2\\x80\\xAD\\xE2\\x81\\xA6\\xE2\\x81\\xA9",
     "\\xE2\\x80\\xAA\\xE2\\x80\\xAD\\xE2\\x81\\xA6\\xE2\\x81\\xA9"},
    {"a\xe2\x80\xa8"
     "b\xe2\x80\xa9",
     "a\\xE2\\x80\\xA8b\\xE2\\x80\\xA9", "a\\xE2\\x80\\xA8b\\xE2\\x80\\xA9"},
    // Their neighbours show: the zero-width joiner, the left-to-right mark, the dagger, the
    // narrow no-break space, the word joiner.
    {"\xe2\x80\x8d\xe2\x80\x8e\xe2\x80\xa0\xe2\x80\xaf\xe2\x81\xa0",
     "\\xE2\\x80\\x8D\\xE2\\x80\\x8E\\xE2\\x80\\xA0\\xE2\\x80\\xAF\\xE2\\x81\\xA0",
     "\xe2\x80\x8d\xe2\x80\x8e\xe2\x80\xa0\xe2\x80\xaf\xe2\x81\xa0"},
    // Bytes that are not UTF-8, one by one: a lone continuation, a cut sequence, an overlong
    // form, a surrogate.
    {"x\x80y\xe2\x80", "x\\x80y\\xE2\\x80", "x\\x80y\\xE2\\x80"},
    {"\xc0\xaf\xed\xa0\x80", "\\xC0\\xAF\\xED\\xA0\\x80", "\\xC0\\xAF\\xED\\xA0\\x80"},
};

TEST(ShownTextTest, EachFormEscapesWhatWouldNotShow) {
    for (const ShownCase& c : kCases) {
        SCOPED_TRACE(testing::PrintToString(c.text));
        EXPECT_EQ(ShownText(c.text, ShownForm::kQuotedAscii), c.quotedAscii);
        EXPECT_EQ(ShownText(c.text, ShownForm::kUtf8), c.utf8);
        EXPECT_EQ(ShowsAsItIs(c.text, ShownForm::kQuotedAscii), c.quotedAscii == c.text);
        EXPECT_EQ(ShowsAsItIs(c.text, ShownForm::kUtf8), c.utf8 == c.text);
    }
}

TEST(ShownTextTest, AppendsToWhatIsThere) {
    std::string out = "pairlore-cli: '";
    AppendShownText("05/21/94\r", ShownForm::kQuotedAscii, out);
    EXPECT_EQ(out, "pairlore-cli: '05/21/94\\x0D");
}

// Repeated `unit`, `times` times.
std::string Times(std::string_view unit, std::size_t times) {
    std::string out;
    for (std::size_t i = 0; i < times; ++i)
        out += unit;
    return out;
}

// The widths counted by hand: a Latin letter one column, an ideograph two, a combining acute
// none, an escape as many as its characters; the ellipsis one.
TEST(ShownTextTest, CutsAShownTextToItsColumns) {
    const std::string ellipsis = "\u2026";
    const struct {
        std::string shown;
        std::size_t columns;
        std::string cut;
    } cases[] = {
        {"Ann", 40, "Ann"},
        {Times("a", 40), 40, Times("a", 40)},
        {Times("a", 41), 40, Times("a", 39) + ellipsis},
        {Times("\u65e5", 20), 40, Times("\u65e5", 20)},
        {Times("\u65e5", 21), 40, Times("\u65e5", 19) + ellipsis},
        {Times("e\u0301", 41), 40, Times("e\u0301", 39) + ellipsis},
        // An escape is never cut within: nine fit in 39 columns, even with a letter before them.
        {Times("\\x1B", 11), 40, Times("\\x1B", 9) + ellipsis},
        {Times("a", 1).append(Times("\\x1B", 11)), 40,
         Times("a", 1).append(Times("\\x1B", 9)).append(ellipsis)},
        {Times("\\\\", 21), 40, Times("\\\\", 19) + ellipsis},
        {"abc", 2, Times("a", 1).append(ellipsis)},
        {"ab", 2, "ab"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.shown) + " in " + std::to_string(c.columns));
        EXPECT_EQ(CutShownText(c.shown, c.columns), c.cut);
    }
}

}  // namespace
