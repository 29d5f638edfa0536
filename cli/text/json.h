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
    std::string& Member(std::string_view name) {
        if (name.size() > kShortName) return LongMember(name);
        return PutHead(name.data(), name.size());
    }
    // The same for a name the program spells, put together at its known length.
    template <std::size_t N>
    [[gnu::always_inline]] std::string& Member(const char (&name)[N]) {
        static_assert(N - 1 <= kShortName);
        return PutHead(name, N - 1);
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
    static constexpr std::size_t kShortName = 32;

    JsonObject(std::string& out, char before) : out_(out), before_(before) {}
    std::string& LongMember(std::string_view name);
    // What is due, then "name": in one piece, as every member of a large output comes through
    // here.
    [[gnu::always_inline]] std::string& PutHead(const char* name, std::size_t length) {
        char head[kShortName + 4];
        std::size_t size = 0;
        if (before_ != '\0') head[size++] = before_;
        before_ = ',';
        head[size++] = '"';
        std::memcpy(head + size, name, length);
        size += length;
        head[size++] = '"';
        head[size++] = ':';
        return out_.append(head, size);
    }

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
