#include "cli/batch_stream.h"
#include "cli/write_all.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>

namespace {

constexpr std::size_t kReadSize = 1 << 20;

void Report(const char* what) {
    std::fprintf(stderr, "pairlore-cli: %s: %s\n", what, std::strerror(errno));
}

}  // namespace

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
    allValid_ &= AppendBatchLine(line, ++lineNumber_, explain_, out_);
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

int RunBatch(int inFd, int outFd, bool explain) {
    BatchStream run(outFd, explain);
    const auto buffer = std::make_unique<char[]>(kReadSize);
    for (;;) {
        const ssize_t n = ::read(inFd, buffer.get(), kReadSize);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            Report("cannot read standard input");
            run.Finish();
            return 1;
        }
        if (n == 0) break;
        if (!run.Feed({buffer.get(), static_cast<std::size_t>(n)})) {
            Report("cannot write standard output");
            return 1;
        }
    }
    if (!run.Finish()) {
        Report("cannot write standard output");
        return 1;
    }
    return run.AllValid() ? 0 : 1;
}
