#include "cli/batch_stream.h"

#include <poll.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>

#include "cli/standard_output.h"
#include "io/write_all.h"

namespace {

constexpr std::size_t kReadSize = 1 << 20;

int ReadFailed(std::string_view inputName) {
    ReportCannotRead(inputName, std::strerror(errno));
    return 1;
}

int WriteFailed() {
    ReportCannotWrite(kStandardOutputName, std::strerror(errno));
    return 1;
}

// True when a read of `fd` would wait for more input; when that cannot be told, it might.
bool ReadWouldWait(int fd) {
    pollfd input{fd, POLLIN, 0};
    int ready;
    do {
        ready = ::poll(&input, 1, 0);
    } while (ready < 0 && errno == EINTR);
    return ready != 1;
}

}  // namespace

BatchStream::BatchStream(int outFd, bool explain, YearRange years)
    : outFd_(outFd), explain_(explain), years_(years) {
    // Past kFlushAt there is room for any one more answer, so appending never reallocates.
    out_.reserve(kFlushAt + (1 << 14));
}

bool BatchStream::Feed(std::string_view chunk) {
    for (;;) {
        const void* found = std::memchr(chunk.data(), '\n', chunk.size());
        if (found == nullptr) break;
        const auto end = static_cast<std::size_t>(static_cast<const char*>(found) - chunk.data());
        EndLine(chunk.substr(0, end));
        chunk.remove_prefix(end + 1);
        if (out_.size() >= kFlushAt && !Flush()) return false;
    }
    // What is left belongs to a line that the next chunk goes on with.
    if (!chunk.empty()) {
        partial_.Append(chunk);
        inPartial_ = true;
    }
    return true;
}

bool BatchStream::Finish() {
    if (inPartial_) EndLine({});
    return Flush();
}

void BatchStream::EndLine(std::string_view rest) {
    std::string_view line = rest;
    if (inPartial_) {
        partial_.Append(rest);
        line = partial_.Equivalent();
    }
    allValid_ &= AppendBatchLine(line, ++lineNumber_, explain_, out_, years_);
    if (inPartial_) {
        partial_.Clear();
        inPartial_ = false;
    }
}

bool BatchStream::Flush() {
    const bool written = WriteAll(outFd_, out_);
    out_.clear();
    return written;
}

int RunBatch(int inFd, std::string_view inputName, int outFd, bool explain, YearRange years) {
    BatchStream run(outFd, explain, years);
    const auto buffer = std::make_unique_for_overwrite<char[]>(kReadSize);
    for (;;) {
        // Whoever waits for the answers to the lines so far gets them before the wait.
        if (ReadWouldWait(inFd) && !run.Flush()) return WriteFailed();
        const ssize_t n = ::read(inFd, buffer.get(), kReadSize);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            const int status = ReadFailed(inputName);
            run.Finish();
            return status;
        }
        if (n == 0) break;
        if (!run.Feed({buffer.get(), static_cast<std::size_t>(n)})) return WriteFailed();
    }
    if (!run.Finish()) return WriteFailed();
    return run.AllValid() ? 0 : 1;
}
