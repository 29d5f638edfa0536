#pragma once
// A short text padded to a fixed size, so that a copy may take all kSize bytes rather than
// branch on the text's length.

#include <array>
#include <cstddef>
#include <cstring>
#include <string_view>

struct PaddedText {
    static constexpr std::size_t kSize = 256;

    std::array<char, kSize> bytes{};
    std::size_t size = 0;
    bool fits = false;  // the text was at most kSize bytes and stands in `bytes`

    PaddedText() = default;
    explicit PaddedText(std::string_view text) : size(text.size()), fits(text.size() <= kSize) {
        if (fits) std::memcpy(bytes.data(), text.data(), text.size());
    }
    std::string_view View() const { return {bytes.data(), size}; }
};

// Copies all kSize bytes of a text that fits to `at`, and moves `at` past the text; `at` must
// have PaddedText::kSize bytes.
inline void PutPadded(const PaddedText& text, char*& at) {
    std::memcpy(at, text.bytes.data(), PaddedText::kSize);
    at += text.size;
}
