/*
 * Decides whether a text is one well-formed JSON value by recursive descent, without building
 * anything from it. A single position moves forward through the text: Value looks at the next byte
 * and hands over to the method for that kind of value, and objects and arrays call Value again for
 * what they hold. The first false goes straight up to the caller, so the position no longer
 * matters after a failure.
 */
#include "strict_json.h"

#include <cstddef>
#include <cstdint>

namespace {

// Deep enough for anything the program writes, shallow enough to keep the stack small.
constexpr int kMaxDepth = 64;

class Reader {
  public:
    explicit Reader(std::string_view text) : text_(text) {}

    bool Document() {
        SkipBlanks();
        if (!Value(0)) return false;
        SkipBlanks();
        // Anything left after the value and its trailing blanks makes the text invalid, as in "{}
        // {}".
        return pos_ == text_.size();
    }

  private:
    bool AtEnd() const { return pos_ >= text_.size(); }
    // Zero stands for the end here, but a NUL byte in the text gives zero too, so only AtEnd tells
    // the two apart.
    unsigned char Peek() const { return AtEnd() ? 0 : static_cast<unsigned char>(text_[pos_]); }
    bool Take(char c) {
        if (AtEnd() || text_[pos_] != c) return false;
        ++pos_;
        return true;
    }
    bool TakeWord(std::string_view word) {
        // Near the end substr returns fewer characters, so a cut-off word such as "tru" compares
        // unequal.
        if (text_.substr(pos_, word.size()) != word) return false;
        pos_ += word.size();
        return true;
    }
    void SkipBlanks() {
        while (!AtEnd() && (Peek() == ' ' || Peek() == '\t' || Peek() == '\n' || Peek() == '\r'))
            ++pos_;
    }
    bool IsDigit() const { return !AtEnd() && Peek() >= '0' && Peek() <= '9'; }
    void SkipDigits() {
        while (IsDigit())
            ++pos_;
    }

    // The depth is the number of containers around the value: one inside 64 is still read, one
    // inside 65 is refused. This bounds the recursion.
    bool Value(int depth) {
        if (depth > kMaxDepth || AtEnd()) return false;
        switch (Peek()) {
            case '{':
                return Object(depth + 1);
            case '[':
                return Array(depth + 1);
            case '"':
                return String();
            case 't':
                return TakeWord("true");
            case 'f':
                return TakeWord("false");
            case 'n':
                return TakeWord("null");
            default:
                // Any other byte goes to Number, which refuses it unless it starts a number.
                return Number();
        }
    }

    bool Object(int depth) {
        Take('{');
        SkipBlanks();
        // An empty object is accepted only here. After a comma the loop demands a quote, so
        // {"a":1,} fails.
        if (Take('}')) return true;
        for (;;) {
            SkipBlanks();
            // String ignores whether its own opening quote was there, so the quote must be tested
            // first, or {a":1} would pass.
            if (Peek() != '"' || !String()) return false;
            SkipBlanks();
            if (!Take(':')) return false;
            SkipBlanks();
            if (!Value(depth)) return false;
            SkipBlanks();
            if (Take('}')) return true;
            if (!Take(',')) return false;
        }
    }

    bool Array(int depth) {
        Take('[');
        SkipBlanks();
        // As in Object, closing at once is allowed only before the first item: in [1,] the bracket
        // reaches Value and fails as a number.
        if (Take(']')) return true;
        for (;;) {
            SkipBlanks();
            if (!Value(depth)) return false;
            SkipBlanks();
            if (Take(']')) return true;
            if (!Take(',')) return false;
        }
    }

    // -?(0|[1-9][0-9]*)(\.[0-9]+)?([eE][+-]?[0-9]+)?
    bool Number() {
        // Stops at the first byte that cannot continue the number and leaves the caller to judge
        // it.
        Take('-');
        if (Take('0')) {
            if (IsDigit()) return false;
        } else if (IsDigit()) {
            SkipDigits();
        } else {
            return false;
        }
        if (Take('.')) {
            if (!IsDigit()) return false;
            SkipDigits();
        }
        if (Take('e') || Take('E')) {
            // Takes one sign at most, so in 1e+-2 the minus fails the digit test.
            if (!Take('+')) Take('-');
            if (!IsDigit()) return false;
            SkipDigits();
        }
        return true;
    }

    bool String() {
        Take('"');
        for (;;) {
            if (AtEnd()) return false;
            const unsigned char c = Peek();
            if (c == '"') {
                ++pos_;
                return true;
            }
            // Control characters, a NUL among them, must be escaped inside a string.
            if (c < 0x20) return false;
            if (c == '\\') {
                if (!Escape()) return false;
            } else if (c >= 0x80) {
                if (!Utf8Sequence()) return false;
            } else {
                ++pos_;
            }
        }
    }

    bool Escape() {
        ++pos_;
        if (AtEnd()) return false;
        const char c = text_[pos_++];
        switch (c) {
            case '"':
            case '\\':
            case '/':
            case 'b':
            case 'f':
            case 'n':
            case 'r':
            case 't':
                return true;
            case 'u':
                return UnicodeEscape();
            default:
                return false;
        }
    }

    // Reads exactly four digits of either case, the first as the highest: 00e9 becomes 14 * 16 + 9
    // = 233.
    bool Hex4(std::uint32_t& value) {
        value = 0;
        for (int i = 0; i < 4; ++i) {
            if (AtEnd()) return false;
            const char c = text_[pos_++];
            int digit = -1;
            if (c >= '0' && c <= '9') digit = c - '0';
            if (c >= 'a' && c <= 'f') digit = c - 'a' + 10;
            if (c >= 'A' && c <= 'F') digit = c - 'A' + 10;
            if (digit < 0) return false;
            value = value * 16 + static_cast<std::uint32_t>(digit);
        }
        return true;
    }

    // A high surrogate must be followed by an escaped low one; a lone low one is an error.
    bool UnicodeEscape() {
        std::uint32_t unit = 0;
        if (!Hex4(unit)) return false;
        if (unit >= 0xdc00 && unit <= 0xdfff) return false;
        if (unit < 0xd800 || unit > 0xdbff) return true;
        std::uint32_t low = 0;
        if (!TakeWord("\\u") || !Hex4(low)) return false;
        return low >= 0xdc00 && low <= 0xdfff;
    }

    bool Continuation(std::size_t at, unsigned char low = 0x80, unsigned char high = 0xbf) const {
        if (at >= text_.size()) return false;
        const auto c = static_cast<unsigned char>(text_[at]);
        return c >= low && c <= high;
    }

    // Well-formed UTF-8 only: no overlong forms, no surrogates, nothing above U+10FFFF.
    bool Utf8Sequence() {
        const unsigned char lead = Peek();
        std::size_t length = 0;
        // These bounds apply to the second byte only. E0 needs at least A0 there, or the form
        // would be overlong; ED at most 9F, or it would encode a surrogate; F4 at most 8F, or it
        // would pass U+10FFFF.
        unsigned char low = 0x80, high = 0xbf;
        if (lead >= 0xc2 && lead <= 0xdf) {
            length = 2;
        } else if (lead >= 0xe0 && lead <= 0xef) {
            length = 3;
            if (lead == 0xe0) low = 0xa0;
            if (lead == 0xed) high = 0x9f;
        } else if (lead >= 0xf0 && lead <= 0xf4) {
            length = 4;
            if (lead == 0xf0) low = 0x90;
            if (lead == 0xf4) high = 0x8f;
        } else {
            return false;
        }
        if (!Continuation(pos_ + 1, low, high)) return false;
        for (std::size_t i = 2; i < length; ++i) {
            if (!Continuation(pos_ + i)) return false;
        }
        pos_ += length;
        return true;
    }

    // A view, not a copy: the text must outlive the reader.
    std::string_view text_;
    std::size_t pos_ = 0;
};

}  // namespace

bool IsStrictJson(std::string_view text) {
    return Reader(text).Document();
}
