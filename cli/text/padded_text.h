#pragma once
// A short text in room of a fixed size, so that a copy may take the whole room rather than
// branch on the text's length.

#include <array>
#include <cstddef>
#include <cstring>
#include <string_view>

struct PaddedText {
    static constexpr std::size_t kRoom = 256;

    std::array<char, kRoom> room{};
    std::size_t size = 0;
    bool fits = false;  // the text was at most kRoom bytes and stands in `room`

    PaddedText() = default;
    explicit PaddedText(std::string_view text) : size(text.size()), fits(text.size() <= kRoom) {
        if (fits) std::memcpy(room.data(), text.data(), text.size());
    }
    std::string_view View() const { return {room.data(), size}; }
};

// Copies the whole room of a text that fits to `at`, and moves `at` past the text; `at` must have
// PaddedText::kRoom bytes.
inline void PutPadded(const PaddedText& text, char*& at) {
    std::memcpy(at, text.room.data(), PaddedText::kRoom);
    at += text.size;
}
