#include "tests/support/strict_json.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <utility>

namespace {

// Deep enough for anything the program writes, shallow enough to keep the stack small.
constexpr int kMaxDepth = 64;

void AppendUtf8(std::uint32_t code, std::string& out) {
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

class Reader {
  public:
    Reader(std::string_view text, DuplicateMembers duplicates)
        : text_(text), duplicates_(duplicates) {}

    bool Document(JsonValue& value) {
        SkipBlanks();
        if (!Value(0, value)) return false;
        SkipBlanks();
        return pos_ == text_.size();
    }

  private:
    bool AtEnd() const { return pos_ >= text_.size(); }
    unsigned char Peek() const { return AtEnd() ? 0 : static_cast<unsigned char>(text_[pos_]); }
    bool Take(char c) {
        if (AtEnd() || text_[pos_] != c) return false;
        ++pos_;
        return true;
    }
    bool TakeWord(std::string_view word) {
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

    bool Value(int depth, JsonValue& value) {
        if (depth > kMaxDepth || AtEnd()) return false;
        switch (Peek()) {
            case '{':
                value.kind = JsonValue::Kind::Object;
                return Object(depth + 1, value);
            case '[':
                value.kind = JsonValue::Kind::Array;
                return Array(depth + 1, value);
            case '"':
                value.kind = JsonValue::Kind::String;
                return String(value.text);
            case 't':
                value.kind = JsonValue::Kind::Boolean;
                value.boolean = true;
                return TakeWord("true");
            case 'f':
                value.kind = JsonValue::Kind::Boolean;
                return TakeWord("false");
            case 'n':
                value.kind = JsonValue::Kind::Null;
                return TakeWord("null");
            default:
                value.kind = JsonValue::Kind::Number;
                if (!Number(value.text)) return false;
                value.number = std::strtod(value.text.c_str(), nullptr);
                return true;
        }
    }

    bool Object(int depth, JsonValue& object) {
        Take('{');
        SkipBlanks();
        if (Take('}')) return true;
        for (;;) {
            SkipBlanks();
            std::string name;
            if (Peek() != '"' || !String(name)) return false;
            if (duplicates_ == DuplicateMembers::Rejected && object.Member(name)) return false;
            JsonMember& member = object.members.emplace_back();
            member.name = std::move(name);
            SkipBlanks();
            if (!Take(':')) return false;
            SkipBlanks();
            if (!Value(depth, member.value)) return false;
            SkipBlanks();
            if (Take('}')) return true;
            if (!Take(',')) return false;
        }
    }

    bool Array(int depth, JsonValue& array) {
        Take('[');
        SkipBlanks();
        if (Take(']')) return true;
        for (;;) {
            SkipBlanks();
            if (!Value(depth, array.items.emplace_back())) return false;
            SkipBlanks();
            if (Take(']')) return true;
            if (!Take(',')) return false;
        }
    }

    // -?(0|[1-9][0-9]*)(\.[0-9]+)?([eE][+-]?[0-9]+)?
    bool Number(std::string& written) {
        const std::size_t start = pos_;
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
            if (!Take('+')) Take('-');
            if (!IsDigit()) return false;
            SkipDigits();
        }
        written = text_.substr(start, pos_ - start);
        return true;
    }

    bool String(std::string& decoded) {
        Take('"');
        for (;;) {
            if (AtEnd()) return false;
            const unsigned char c = Peek();
            if (c == '"') {
                ++pos_;
                return true;
            }
            if (c < 0x20) return false;
            if (c == '\\') {
                if (!Escape(decoded)) return false;
            } else if (c >= 0x80) {
                if (!Utf8Sequence(decoded)) return false;
            } else {
                decoded += static_cast<char>(c);
                ++pos_;
            }
        }
    }

    bool Escape(std::string& decoded) {
        ++pos_;
        if (AtEnd()) return false;
        const char c = text_[pos_++];
        switch (c) {
            case '"':
            case '\\':
            case '/':
                decoded += c;
                return true;
            case 'b':
                decoded += '\b';
                return true;
            case 'f':
                decoded += '\f';
                return true;
            case 'n':
                decoded += '\n';
                return true;
            case 'r':
                decoded += '\r';
                return true;
            case 't':
                decoded += '\t';
                return true;
            case 'u':
                return UnicodeEscape(decoded);
            default:
                return false;
        }
    }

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
    bool UnicodeEscape(std::string& decoded) {
        std::uint32_t unit = 0;
        if (!Hex4(unit)) return false;
        if (unit >= 0xdc00 && unit <= 0xdfff) return false;
        if (unit < 0xd800 || unit > 0xdbff) {
            AppendUtf8(unit, decoded);
            return true;
        }
        std::uint32_t low = 0;
        if (!TakeWord("\\u") || !Hex4(low)) return false;
        if (low < 0xdc00 || low > 0xdfff) return false;
        AppendUtf8(0x10000 + ((unit - 0xd800) << 10) + (low - 0xdc00), decoded);
        return true;
    }

    bool Continuation(std::size_t at, unsigned char low = 0x80, unsigned char high = 0xbf) const {
        if (at >= text_.size()) return false;
        const auto c = static_cast<unsigned char>(text_[at]);
        return c >= low && c <= high;
    }

    // Well-formed UTF-8 only: no overlong forms, no surrogates, nothing above U+10FFFF.
    bool Utf8Sequence(std::string& decoded) {
        const unsigned char lead = Peek();
        std::size_t length = 0;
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
        decoded.append(text_.substr(pos_, length));
        pos_ += length;
        return true;
    }

    std::string_view text_;
    DuplicateMembers duplicates_;
    std::size_t pos_ = 0;
};

}  // namespace

const JsonValue* JsonValue::Member(std::string_view name) const {
    for (const JsonMember& member : members) {
        if (member.name == name) return &member.value;
    }
    return nullptr;
}

std::optional<JsonValue> ParseStrictJson(std::string_view text, DuplicateMembers duplicates) {
    JsonValue value;
    if (!Reader(text, duplicates).Document(value)) return std::nullopt;
    return value;
}
