#pragma once
// What the picture module offers the command-line reader, which loads it only for --png.

#include <cstddef>
#include <cstdint>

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

// Paints a group's scores as a PNG, a cell per pair on the colours of the scale from -3 to +3,
// with the `count` names along both sides and a legend, and writes it as
// PairloreWriteResultPng does. `scores` holds count x count scores, row after row; the
// diagonal is not read.
using PairloreWriteGroupPng = int (*)(int count, const char* const* names,
                                      const std::int8_t* scores, const char* path, int fd,
                                      char* error, std::size_t errorSize);
}

inline constexpr const char* kWriteResultPngSymbol = "pairlore_write_result_png";
inline constexpr const char* kWriteGroupPngSymbol = "pairlore_write_group_png";
