#include "cli/json.h"

#include <array>
#include <charconv>

#include "cli/utf8.h"

namespace {

constexpr char kHex[] = "0123456789abcdef";

// The characters that stand in a JSON string as they are: printable ASCII but the quote and the
// backslash. A run of them is copied in one piece.
constexpr std::array<bool, 256> kVerbatim = [] {
    std::array<bool, 256> verbatim{};
    for (int c = 0x20; c < 0x7f; ++c)
        verbatim[static_cast<std::size_t>(c)] = c != '"' && c != '\\';
    return verbatim;
}();
constexpr std::string_view kReplacement = "\\ufffd";

void AppendControl(unsigned char c, std::string& out) {
    switch (c) {
        case '\b':
            out += "\\b";
            return;
        case '\f':
            out += "\\f";
            return;
        case '\n':
            out += "\\n";
            return;
        case '\r':
            out += "\\r";
            return;
        case '\t':
            out += "\\t";
            return;
        default:
            out += "\\u00";
            out += kHex[c >> 4];
            out += kHex[c & 0xf];
    }
}

}  // namespace

void AppendJsonString(std::string_view text, std::string& out) {
    out += '"';
    std::size_t i = 0;
    while (i < text.size()) {
        const std::size_t start = i;
        while (i < text.size() && kVerbatim[static_cast<unsigned char>(text[i])])
            ++i;
        out.append(text.data() + start, i - start);
        if (i == text.size()) break;
        const auto c = static_cast<unsigned char>(text[i]);
        if (c >= 0x80) {
            const std::size_t length = Utf8SequenceLength(text.substr(i));
            if (length == 0) {
                out += kReplacement;
                ++i;
            } else {
                out.append(text.substr(i, length));
                i += length;
            }
            continue;
        }
        if (c < 0x20 || c == 0x7f) {
            AppendControl(c, out);
        } else {
            out += '\\';
            out += static_cast<char>(c);
        }
        ++i;
    }
    out += '"';
}

void AppendJsonVerdictChar(char verdict, std::string& out) {
    if (verdict == 'c' || verdict == 'i') {
        out += '"';
        out += verdict;
        out += '"';
    } else {
        out += "null";
    }
}
