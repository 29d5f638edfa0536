#pragma once
// What the picture module offers the command-line reader, which loads it only for --png.

#include <cstddef>

extern "C" {
// Receives the picture's bytes; called once.
using PairloreBytesSink = void (*)(void* context, const char* data, std::size_t size);

// Paints the result dialog for `score` and `yearMatch` as a PNG. Returns 0 when the sink got
// the picture; otherwise non-zero with a message of at most errorSize - 1 bytes in `error`.
using PairlorePaintResultPng = int (*)(int score, char yearMatch, PairloreBytesSink sink,
                                       void* context, char* error, std::size_t errorSize);
}

inline constexpr const char* kPaintResultPngSymbol = "pairlore_paint_result_png";
