#include "cli/json.h"

#include <array>
#include <charconv>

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

// The length of the well-formed UTF-8 sequence that starts `text`, or 0 when there is none.
std::size_t Utf8SequenceLength(std::string_view text) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(0);
    std::size_t length = 0;
    unsigned char low = 0x80, high = 0xbf;  // the allowed range of the second byte
    if (lead >= 0xc2 && lead <= 0xdf) {
        length = 2;
    } else if (lead >= 0xe0 && lead <= 0xef) {
        length = 3;
        if (lead == 0xe0) low = 0xa0;
        if (lead == 0xed) high = 0x9f;  // no surrogates
    } else if (lead >= 0xf0 && lead <= 0xf4) {
        length = 4;
        if (lead == 0xf0) low = 0x90;
        if (lead == 0xf4) high = 0x8f;
    } else {
        return 0;
    }
    if (text.size() < length || byte(1) < low || byte(1) > high) return 0;
    for (std::size_t i = 2; i < length; ++i) {
        if (byte(i) < 0x80 || byte(i) > 0xbf) return 0;
    }
    return length;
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
