/*
 * Reads one JSON value by recursive descent and gives back nothing when the text breaks the
 * grammar anywhere. ParseJson sets a Parser on the text; its Document takes one value and then
 * insists on the end of the text. Value chooses the reader by the next character, and Array and
 * Object call Value again one level deeper. The readers share one position, which they move past
 * what they have taken. A false from any of them goes straight up and ends the parse, so the
 * position and the half-filled value mean nothing after a failure.
 */
#include "json_value.h"

#include <cstdlib>

namespace {

class Parser {
  public:
    explicit Parser(std::string_view text) : text_(text) {}

    std::optional<JsonValue> Document() {
        JsonValue value;
        SkipSpace();
        if (!Value(value, 0)) return std::nullopt;
        SkipSpace();
        // Anything left over refuses the text: "1 2" reads the 1 and stops here at the 2.
        if (pos_ != text_.size()) return std::nullopt;
        return value;
    }

  private:
    // Bounds the recursion, so that a long run of "[" cannot use up the stack. The outermost value
    // has depth 0, so 65 arrays inside one another are read and a 66th is refused.
    static constexpr int kMaxDepth = 64;

    bool AtEnd() const { return pos_ >= text_.size(); }
    // The '\0' at the end matches no character of the grammar, so the readers can look ahead
    // without a bounds check. Where a real NUL must be told from the end, as in String, AtEnd is
    // asked first.
    char Peek() const { return AtEnd() ? '\0' : text_[pos_]; }

    void SkipSpace() {
        while (!AtEnd() && (Peek() == ' ' || Peek() == '\t' || Peek() == '\n' || Peek() == '\r'))
            ++pos_;
    }

    bool Literal(std::string_view word) {
        // substr cuts the length at the end of the text, so "tru" compares unequal to "true". It
        // throws when pos_ is past the end, so this must not be called after a failed read.
        if (text_.substr(pos_, word.size()) != word) return false;
        pos_ += word.size();
        return true;
    }

    bool Value(JsonValue& v, int depth) {
        if (depth > kMaxDepth) return false;
        switch (Peek()) {
            case '{':
                return Object(v, depth);
            case '[':
                return Array(v, depth);
            case '"':
                v.kind = JsonValue::Kind::String;
                return String(v.text);
            case 't':
                v.kind = JsonValue::Kind::Bool;
                v.boolean = true;
                return Literal("true");
            case 'f':
                v.kind = JsonValue::Kind::Bool;
                // `boolean` is left at its default of false, which relies on the callers passing a
                // newly made value.
                return Literal("false");
            case 'n':
                v.kind = JsonValue::Kind::Null;
                return Literal("null");
            default:
                // Whatever starts no other value lands here, the end of the text included; Number
                // refuses it for want of a digit.
                v.kind = JsonValue::Kind::Number;
                return Number(v.number);
        }
    }

    bool Digits() {
        const std::size_t start = pos_;
        while (Peek() >= '0' && Peek() <= '9')
            ++pos_;
        return pos_ > start;
    }

    bool Number(double& number) {
        const std::size_t start = pos_;
        if (Peek() == '-') ++pos_;
        // A leading zero stands alone: for "01" the number ends after the 0, and the caller then
        // refuses the 1.
        if (Peek() == '0') {
            ++pos_;
        } else if (!Digits()) {
            return false;
        }
        if (Peek() == '.') {
            ++pos_;
            if (!Digits()) return false;
        }
        if (Peek() == 'e' || Peek() == 'E') {
            ++pos_;
            if (Peek() == '+' || Peek() == '-') ++pos_;
            if (!Digits()) return false;
        }
        // The view has no terminating NUL, which strtod needs, hence the copy. The grammar was
        // checked above, so strtod's wider syntax, such as hex or "inf", does not get this far.
        number = std::strtod(std::string(text_.substr(start, pos_ - start)).c_str(), nullptr);
        return true;
    }

    // Takes exactly four hex digits, the highest first: "00e9" builds 0x0, 0x0, 0xe, 0xe9. The
    // position moves before the digit is judged, so at the end of the text it can step past it;
    // the false that follows ends the parse.
    bool Hex4(unsigned& code) {
        code = 0;
        for (int i = 0; i < 4; ++i) {
            const char c = Peek();
            ++pos_;
            code <<= 4;
            if (c >= '0' && c <= '9') {
                code |= static_cast<unsigned>(c - '0');
            } else if (c >= 'a' && c <= 'f') {
                code |= static_cast<unsigned>(c - 'a' + 10);
            } else if (c >= 'A' && c <= 'F') {
                code |= static_cast<unsigned>(c - 'A' + 10);
            } else {
                return false;
            }
        }
        return true;
    }

    // Puts the top bits in the lead byte and six bits in each byte after it: 0xe9 becomes 0xc3
    // (0xc0 | 3) and 0xa9 (0x80 | 0x29). UnicodeEscape has already kept out lone surrogates.
    static void AppendUtf8(unsigned code, std::string& out) {
        if (code < 0x80) {
            out += static_cast<char>(code);
        } else if (code < 0x800) {
            out += static_cast<char>(0xc0 | (code >> 6));
            out += static_cast<char>(0x80 | (code & 0x3f));
        } else if (code < 0x10000) {
            out += static_cast<char>(0xe0 | (code >> 12));
            out += static_cast<char>(0x80 | ((code >> 6) & 0x3f));
            out += static_cast<char>(0x80 | (code & 0x3f));
        } else {
            out += static_cast<char>(0xf0 | (code >> 18));
            out += static_cast<char>(0x80 | ((code >> 12) & 0x3f));
            out += static_cast<char>(0x80 | ((code >> 6) & 0x3f));
            out += static_cast<char>(0x80 | (code & 0x3f));
        }
    }

    bool Escape(std::string& out) {
        const char c = Peek();
        ++pos_;
        switch (c) {
            case '"':
            case '\\':
            case '/':
                out += c;
                return true;
            case 'b':
                out += '\b';
                return true;
            case 'f':
                out += '\f';
                return true;
            case 'n':
                out += '\n';
                return true;
            case 'r':
                out += '\r';
                return true;
            case 't':
                out += '\t';
                return true;
            case 'u':
                return UnicodeEscape(out);
            default:
                return false;
        }
    }

    bool UnicodeEscape(std::string& out) {
        unsigned code;
        if (!Hex4(code)) return false;
        // The second half of a surrogate pair cannot come first.
        if (code >= 0xdc00 && code <= 0xdfff) return false;
        if (code >= 0xd800 && code <= 0xdbff) {
            unsigned low;
            // The order of the tests matters: `low` has a value only once Hex4 has succeeded.
            if (!Literal("\\u") || !Hex4(low) || low < 0xdc00 || low > 0xdfff) return false;
            code = 0x10000 + ((code - 0xd800) << 10) + (low - 0xdc00);
        }
        AppendUtf8(code, out);
        return true;
    }

    // One well-formed UTF-8 sequence of two or more bytes, copied to `out`.
    bool Utf8(std::string& out) {
        // Past the end this gives 0, which is neither a lead nor a continuation byte, so a
        // sequence cut off by the end is refused without reading beyond it.
        const auto byte = [&](std::size_t i) {
            return pos_ + i < text_.size() ? static_cast<unsigned char>(text_[pos_ + i]) : 0u;
        };
        const unsigned lead = byte(0);
        // c0 and c1 could only start overlong forms, and f5 and above would pass U+10FFFF; they
        // get length 0 like a stray continuation byte.
        std::size_t length = lead >= 0xc2 && lead <= 0xdf   ? 2
                             : lead >= 0xe0 && lead <= 0xef ? 3
                             : lead >= 0xf0 && lead <= 0xf4 ? 4
                                                            : 0;
        if (length == 0) return false;
        // Four leads narrow the second byte: e0 and f0 raise the lower bound against overlong
        // forms, ed lowers the upper one against surrogates, and f4 against values above U+10FFFF.
        // So ed a0 80 fails, as a0 is above 9f.
        const unsigned low = lead == 0xe0 ? 0xa0 : lead == 0xf0 ? 0x90 : 0x80;
        const unsigned high = lead == 0xed ? 0x9f : lead == 0xf4 ? 0x8f : 0xbf;
        if (byte(1) < low || byte(1) > high) return false;
        for (std::size_t i = 2; i < length; ++i) {
            if (byte(i) < 0x80 || byte(i) > 0xbf) return false;
        }
        out.append(text_.substr(pos_, length));
        pos_ += length;
        return true;
    }

    // Expects the position on the opening quote, which both callers have checked, and appends to
    // `out`, which they pass empty.
    bool String(std::string& out) {
        ++pos_;  // the opening quote
        for (;;) {
            if (AtEnd()) return false;
            const auto c = static_cast<unsigned char>(Peek());
            if (c == '"') {
                ++pos_;
                return true;
            }
            if (c < 0x20) return false;
            if (c == '\\') {
                ++pos_;
                if (!Escape(out)) return false;
            } else if (c >= 0x80) {
                if (!Utf8(out)) return false;
            } else {
                out += static_cast<char>(c);
                ++pos_;
            }
        }
    }

    bool Array(JsonValue& v, int depth) {
        v.kind = JsonValue::Kind::Array;
        ++pos_;
        SkipSpace();
        // The empty array is settled before the loop, so after a comma a value must follow: in
        // "[1,]" the "]" goes to Value and is refused.
        if (Peek() == ']') {
            ++pos_;
            return true;
        }
        for (;;) {
            JsonValue item;
            SkipSpace();
            if (!Value(item, depth + 1)) return false;
            v.items.push_back(std::move(item));
            SkipSpace();
            if (Peek() == ']') {
                ++pos_;
                return true;
            }
            if (Peek() != ',') return false;
            ++pos_;
        }
    }

    bool Object(JsonValue& v, int depth) {
        v.kind = JsonValue::Kind::Object;
        ++pos_;
        SkipSpace();
        if (Peek() == '}') {
            ++pos_;
            return true;
        }
        for (;;) {
            SkipSpace();
            std::string name;
            if (Peek() != '"' || !String(name)) return false;
            SkipSpace();
            if (Peek() != ':') return false;
            ++pos_;
            SkipSpace();
            JsonValue member;
            if (!Value(member, depth + 1)) return false;
            if (!v.members.emplace(std::move(name), std::move(member)).second) return false;
            SkipSpace();
            if (Peek() == '}') {
                ++pos_;
                return true;
            }
            if (Peek() != ',') return false;
            ++pos_;
        }
    }

    // Only a view: the text must outlive the Parser. The finished value owns its strings and does
    // not need the text any more.
    std::string_view text_;
    std::size_t pos_ = 0;
};

}  // namespace

std::optional<JsonValue> ParseJson(std::string_view text) {
    return Parser(text).Document();
}
