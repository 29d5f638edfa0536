// Any bytes as the input of pairlore-cli --batch (batch_runs.h says how the chunks are cut):
// fed to the streaming reader in chunks in both year ranges side by side, each run's every line
// answered as the batch judge expects, and given whole, as the program reads standard input, in
// one of the ranges, which must give the same output as the chunks did. Reading whole takes the
// range no part in, so each input reads whole in one range, by its length, in turn.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "batch_judge.h"
#include "batch_runs.h"
#include "fuzz_check.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const BatchInput input =
        SplitBatchInput(std::string_view(reinterpret_cast<const char*>(data), size));
    const auto cut = RunBatchStreams(input, false);
    for (std::size_t r = 0; r < kBatchRanges.size(); ++r) {
        FUZZ_CHECK(cut[r].allValid ==
                   JudgeBatchOutput(input.text, false, cut[r].output, kBatchRanges[r].judge));
    }
    const std::size_t r = input.text.size() % kBatchRanges.size();
    const BatchRun whole = RunBatchWhole(input.text, kBatchRanges[r].engine);
    FUZZ_CHECK(whole.output == cut[r].output);
    FUZZ_CHECK(whole.allValid == cut[r].allValid);
    return 0;
}
