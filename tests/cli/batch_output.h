#pragma once
// What a batch writes for an input, through BatchStream, the way the program reads one.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "cli/batch/batch.h"
#include "reading/year_range.h"

struct BatchOutput {
    std::string answers;
    bool allValid = false;
};

// `input` fed whole, or in pieces of the lengths `pieces` gives, taken in turn (an empty piece
// for each 0, so some length must not be 0).
BatchOutput RunBatchStream(std::string_view input, const BatchSettings& settings,
                           const std::vector<std::size_t>& pieces = {});

// The answer to one line, given without its '\n', as a batch's only line.
std::string BatchAnswer(std::string_view line, bool explain = false,
                        YearRange years = kDefaultYears);
