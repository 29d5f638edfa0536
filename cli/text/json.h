#pragma once
// Small helpers that append JSON values to a string without allocating per call.

#include <array>
#include <charconv>
#include <concepts>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

// The bytes that stand in a JSON string as they are: printable ASCII but the quote and the
// backslash.
inline constexpr std::array<bool, 256> kJsonVerbatim = [] {
    std::array<bool, 256> verbatim{};
    for (int c = 0x20; c < 0x7f; ++c)
        verbatim[static_cast<std::size_t>(c)] = c != '"' && c != '\\';
    return verbatim;
}();

// A JSON string literal; control characters, quotes and backslashes are escaped, and any
// byte that does not belong to well-formed UTF-8 becomes U+FFFD.
void AppendJsonString(std::string_view text, std::string& out);

// Any integer, a 64-bit line number included.
template <std::integral T>
void AppendJsonInt(T value, std::string& out) {
    std::array<char, 24> digits;
    const auto result = std::to_chars(digits.data(), digits.data() + digits.size(), value);
    out.append(digits.data(), static_cast<std::size_t>(result.ptr - digits.data()));
}

// 'c' and 'i' as one-letter strings, anything else as null.
void AppendJsonVerdictChar(char verdict, std::string& out);

// A JSON object written member by member, each after the comma that parts it from the one
// before. The members of an object whose braces another writes come from one made with
// Continuing, which writes no brace of its own.
class JsonObject {
  public:
    // The '{' comes with the first member, or with Close.
    explicit JsonObject(std::string& out) : out_(out), before_('{') {}
    // `first` when no member stands before these.
    static JsonObject Continuing(std::string& out, bool first) { return {out, first ? '\0' : ','}; }

    // "name": after what is due before it; the value is the caller's to write to what it gives.
    std::string& Member(std::string_view name);
    // The same for a name the program spells, in one piece of a length known beforehand.
    template <std::size_t N>
    [[gnu::always_inline]] std::string& Member(const char (&name)[N]) {
        char head[N + 3];  // what is due, "name":
        head[0] = before_;
        head[1] = '"';
        std::memcpy(head + 2, name, N - 1);
        head[N + 1] = '"';
        head[N + 2] = ':';
        const bool nothingDue = before_ == '\0';
        before_ = ',';
        return nothingDue ? out_.append(head + 1, N + 2) : out_.append(head, N + 3);
    }
    template <std::size_t N>
    [[gnu::always_inline]] void String(const char (&name)[N], std::string_view value) {
        AppendJsonString(value, Member(name));
    }
    template <std::size_t N, std::integral T>
    [[gnu::always_inline]] void Int(const char (&name)[N], T value) {
        AppendJsonInt(value, Member(name));
    }
    // Writes the '}', after the '{' of an object without members.
    void Close() {
        if (before_ == '{') out_ += '{';
        out_ += '}';
    }

  private:
    JsonObject(std::string& out, char before) : out_(out), before_(before) {}

    std::string& out_;
    char before_;  // '{', ',' or nothing
};

// A JSON array written item by item, each after the comma that parts it from the one before.
class JsonArray {
  public:
    // Writes the '['.
    explicit JsonArray(std::string& out) : out_(out) { out_ += '['; }
    // The comma that is due; the item is the caller's to write to what it gives.
    std::string& Item();
    // Writes the ']'.
    void Close() { out_ += ']'; }

  private:
    std::string& out_;
    bool first_ = true;
};
