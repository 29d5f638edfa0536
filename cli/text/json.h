#pragma once
// Small helpers that append JSON values to a string without allocating per call.

#include <array>
#include <charconv>
#include <concepts>
#include <cstdint>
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
