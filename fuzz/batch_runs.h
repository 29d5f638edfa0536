#pragma once
// What the batch fuzzers share: any bytes as the input of pairlore-cli --batch and the chunks it
// is fed in, and runs of it in both year ranges. After the input's last 0xFF byte, each byte is
// the length of the next chunk of the text before it, over and over (1 is a byte at a time, 0 an
// empty chunk); without a 0xFF, the text's own bytes modulo 41 are.

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "date_oracle.h"
#include "reading/year_range.h"

struct BatchRange {
    YearRange engine;
    OracleYears judge;
};

inline constexpr std::array<BatchRange, 2> kBatchRanges = {
    BatchRange{kDefaultYears, kOracleDefaultYears}, BatchRange{kWideYears, kOracleWideYears}};

struct BatchInput {
    std::string_view text;
    std::vector<std::size_t> chunks;  // taken in turn, again and again
};

BatchInput SplitBatchInput(std::string_view input);

struct BatchRun {
    std::string output;
    bool allValid = false;
};

// A batch in each range, fed the same chunks side by side, so that an answer that took anything
// from the other batch would show.
std::array<BatchRun, kBatchRanges.size()> RunBatchStreams(const BatchInput& input, bool explain);

// A plain batch given the text in one piece, as the program reads an input of a fuzz input's
// size from standard input: in one read, then its end.
BatchRun RunBatchWhole(std::string_view text, YearRange years);
