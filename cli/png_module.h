#pragma once
// What the picture module offers the command-line reader, which loads it only for --png.

#include <cstddef>

// What became of the picture.
enum PairlorePngOutcome : int {
    kPairlorePngWritten = 0,
    kPairlorePngNotPainted = 1,  // the result window could not be built or painted
    kPairlorePngNotWritten = 2,  // the picture could not be written
};

extern "C" {
// Paints the result dialog for `score` and `yearMatch` as a PNG and writes it: to `path` as the
// program saves files or, when `path` is null, to the open descriptor `fd`. With both birthdates
// (as given) the picture has the caption the desktop program's shared picture has; with null
// ones it is the window's picture alone. Returns a PairlorePngOutcome; when it is not written,
// the reason, at most errorSize - 1 bytes, is in `error`.
using PairloreWriteResultPng = int (*)(int score, char yearMatch, const char* own,
                                       const char* partner, const char* path, int fd, char* error,
                                       std::size_t errorSize);
}

inline constexpr const char* kWriteResultPngSymbol = "pairlore_write_result_png";
