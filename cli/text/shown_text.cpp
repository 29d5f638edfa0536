#include "cli/text/shown_text.h"

#include <algorithm>
#include <array>

#include "cli/text/display_width.h"
#include "reading/person_name.h"
#include "reading/utf8.h"

namespace {

constexpr char kHex[] = "0123456789ABCDEF";

// The ASCII bytes that stand as they are in each form: printable but the backslash, and in quotes
// but the quote.
struct AsciiShown {
    std::array<bool, 256> quotedAscii{};
    std::array<bool, 256> utf8{};
};

constexpr AsciiShown kAsciiShown = [] {
    AsciiShown shown;
    for (int c = 0x20; c < 0x7f; ++c) {
        const auto byte = static_cast<std::size_t>(c);
        shown.utf8[byte] = c != '\\';
        shown.quotedAscii[byte] = c != '\\' && c != '\'';
    }
    return shown;
}();

// Where the run of characters from `i` that stand as they are ends. Beyond ASCII, in UTF-8, the
// characters that would act on a terminal or turn the text are those a person's name may not
// hold (CheckPersonName).
std::size_t ShownRunEnd(std::string_view text, std::size_t i, ShownForm form) {
    const std::array<bool, 256>& ascii =
        form == ShownForm::kUtf8 ? kAsciiShown.utf8 : kAsciiShown.quotedAscii;
    for (;;) {
        while (i < text.size() && ascii[static_cast<unsigned char>(text[i])])
            ++i;
        if (i == text.size() || static_cast<unsigned char>(text[i]) < 0x80 ||
            form == ShownForm::kQuotedAscii) {
            return i;
        }
        const std::size_t length = Utf8SequenceLength(text.substr(i));
        if (length == 0 || CheckPersonName(text.substr(i, length)) != NameFault::None) return i;
        i += length;
    }
}

void AppendEscaped(unsigned char byte, std::string& out) {
    if (byte == '\\' || byte == '\'') {
        out += '\\';
        out += static_cast<char>(byte);
        return;
    }
    out += "\\x";
    out += kHex[byte >> 4];
    out += kHex[byte & 0xf];
}

// The length of the first thing a shown text shows: an escape, "\\" or "\xHH", or a character.
std::size_t ShownUnit(std::string_view shown) {
    if (shown[0] == '\\')
        return shown.size() > 1 && shown[1] == 'x' ? std::min<std::size_t>(4, shown.size()) : 2;
    return std::max<std::size_t>(1, Utf8SequenceLength(shown));
}

constexpr std::string_view kEllipsis = "\u2026";

}  // namespace

bool ShowsAsItIs(std::string_view text, ShownForm form) {
    return ShownRunEnd(text, 0, form) == text.size();
}

void AppendShownText(std::string_view text, ShownForm form, std::string& out) {
    std::size_t i = 0;
    for (;;) {
        const std::size_t end = ShownRunEnd(text, i, form);
        out.append(text.substr(i, end - i));
        if (end == text.size()) return;
        // A character beyond ASCII is escaped whole, each byte of its sequence.
        std::size_t length = 1;
        if (form == ShownForm::kUtf8)
            length = std::max<std::size_t>(1, Utf8SequenceLength(text.substr(end)));
        for (std::size_t k = 0; k < length; ++k)
            AppendEscaped(static_cast<unsigned char>(text[end + k]), out);
        i = end + length;
    }
}

std::string ShownText(std::string_view text, ShownForm form) {
    std::string out;
    AppendShownText(text, form, out);
    return out;
}

std::string CutShownText(std::string_view shown, std::size_t columns) {
    if (DisplayWidth(shown) <= columns) return std::string(shown);
    const std::size_t room = columns - std::min(columns, DisplayWidth(kEllipsis));
    std::string cut;
    std::size_t width = 0;
    while (!shown.empty()) {
        const std::string_view unit = shown.substr(0, std::min(ShownUnit(shown), shown.size()));
        const std::size_t unitColumns = DisplayWidth(unit);
        if (width + unitColumns > room) break;
        cut += unit;
        width += unitColumns;
        shown.remove_prefix(unit.size());
    }
    return cut.append(kEllipsis);
}
