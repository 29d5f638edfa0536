#include "batch_runs.h"

#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>

#include "cli/batch/batch_stream.h"
#include "fuzz_check.h"

namespace {

// A file in memory for each batch's answers, made once: each run writes from its start, and
// what it wrote ends where it left the offset, so nothing is truncated or made again per input.
int MemoryFile() {
    const int fd = ::memfd_create("batch output", MFD_CLOEXEC);
    FUZZ_CHECK(fd >= 0);
    return fd;
}

// One for each range.
int OutputFd(std::size_t range) {
    static const std::array<int, kBatchRanges.size()> fds = {MemoryFile(), MemoryFile()};
    return fds[range];
}

int Rewound(int fd) {
    FUZZ_CHECK(::lseek(fd, 0, SEEK_SET) == 0);
    return fd;
}

std::string WrittenTo(int fd) {
    const off_t end = ::lseek(fd, 0, SEEK_CUR);
    FUZZ_CHECK(end >= 0);
    std::string contents(static_cast<std::size_t>(end), '\0');
    std::size_t done = 0;
    while (done < contents.size()) {
        const ssize_t n =
            ::pread(fd, contents.data() + done, contents.size() - done, static_cast<off_t>(done));
        FUZZ_CHECK(n > 0);
        done += static_cast<std::size_t>(n);
    }
    return contents;
}

}  // namespace

BatchInput SplitBatchInput(std::string_view input) {
    const auto mark = input.rfind('\xff');
    const bool given = mark != std::string_view::npos;
    BatchInput split{given ? input.substr(0, mark) : input, {}};
    for (const char c : given ? input.substr(mark + 1) : split.text) {
        const auto byte = static_cast<unsigned char>(c);
        split.chunks.push_back(given ? byte : byte % 41);
    }
    // Some chunk must take text, or the stream would never end.
    if (std::all_of(split.chunks.begin(), split.chunks.end(), [](std::size_t n) { return n == 0; }))
        split.chunks.push_back(split.text.size());
    return split;
}

std::array<BatchRun, kBatchRanges.size()> RunBatchStreams(const BatchInput& input, bool explain) {
    std::vector<BatchStream> streams;
    streams.reserve(kBatchRanges.size());
    for (std::size_t r = 0; r < kBatchRanges.size(); ++r)
        streams.emplace_back(Rewound(OutputFd(r)),
                             BatchSettings{explain, false, false, kBatchRanges[r].engine});
    std::string_view text = input.text;
    for (std::size_t i = 0; !text.empty(); ++i) {
        const std::size_t n = std::min(input.chunks[i % input.chunks.size()], text.size());
        for (BatchStream& stream : streams)
            FUZZ_CHECK(stream.Feed(text.substr(0, n)));
        text.remove_prefix(n);
    }
    std::array<BatchRun, kBatchRanges.size()> runs;
    for (std::size_t r = 0; r < kBatchRanges.size(); ++r) {
        FUZZ_CHECK(streams[r].Finish());
        runs[r] = {WrittenTo(OutputFd(r)), streams[r].AllValid()};
    }
    return runs;
}

BatchRun RunBatchWhole(std::string_view text, YearRange years) {
    const int out = Rewound(OutputFd(0));
    BatchStream batch(out, BatchSettings{false, false, false, years});
    FUZZ_CHECK(batch.Feed(text));
    FUZZ_CHECK(batch.Finish());
    return {WrittenTo(out), batch.AllValid()};
}
