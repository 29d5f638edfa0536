#include "cli/batch/batch_stream.h"

#include <poll.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>

#include "cli/batch/plain_answer.h"
#include "cli/streams/standard_output.h"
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

// poll for input on `fd`, through interruptions: 1 when a read has something to give (its end
// included), 0 when `timeout` (in ms, -1 for none) passed first, -1 when poll failed.
int PollInput(int fd, int timeout) {
    pollfd input{fd, POLLIN, 0};
    int ready;
    do {
        ready = ::poll(&input, 1, timeout);
    } while (ready < 0 && errno == EINTR);
    return ready;
}

// True when a read of `fd` would wait for more input; when that cannot be told, it might.
bool ReadWouldWait(int fd) {
    return PollInput(fd, 0) != 1;
}

// For an input that does not block: waits as a blocking read would have. False when even that
// fails.
bool WaitForInput(int fd) {
    return PollInput(fd, -1) == 1;
}

}  // namespace

BatchStream::BatchStream(int outFd, const BatchSettings& settings)
    : outFd_(outFd), settings_(settings), out_(kFlushAt + kRoom, '\0') {}

bool BatchStream::Feed(std::string_view chunk) {
    const char* const chunkEnd = chunk.data() + chunk.size();
    for (;;) {
        const void* found = std::memchr(chunk.data(), '\n', chunk.size());
        if (found == nullptr) break;
        const auto end = static_cast<std::size_t>(static_cast<const char*>(found) - chunk.data());
        EndLine(chunk.substr(0, end), static_cast<std::size_t>(chunkEnd - chunk.data()));
        chunk.remove_prefix(end + 1);
        if (used_ >= kFlushAt && !Flush()) return false;
    }
    // What is left belongs to a line that the next chunk goes on with.
    if (!chunk.empty()) {
        partial_.Append(chunk);
        inPartial_ = true;
    }
    return true;
}

bool BatchStream::Finish() {
    if (inPartial_) EndLine({}, 0);
    return Flush();
}

void BatchStream::EndLine(std::string_view rest, std::size_t readable) {
    lineNumber_.Next();
    // A header is counted and read past, whatever it holds.
    const bool header = atFirstLine_ && settings_.header;
    atFirstLine_ = false;
    if (header) {
        if (inPartial_) partial_.End();
        inPartial_ = false;
        return;
    }
    if (!inPartial_ && !settings_.explain) {
        if (out_.size() - used_ < kPlainAnswerRoom) out_.resize(used_ + kRoom);
        char* const at = out_.data() + used_;
        const PlainAnswer answer =
            WritePlainAnswer(rest, readable, lineNumber_, at, settings_.years);
        if (answer.end != nullptr) {
            used_ += static_cast<std::size_t>(answer.end - at);
            allValid_ &= answer.valid;
            return;
        }
    }
    BatchLine line;
    if (inPartial_) {
        partial_.Append(rest);
        line = partial_.End();
        inPartial_ = false;
    } else {
        line.split = whole_.Split(rest, line.fields, line.reason);
    }
    answer_.clear();
    allValid_ &= AppendBatchAnswer(line, lineNumber_, settings_.explain, answer_, settings_.years);
    if (out_.size() - used_ < answer_.size()) out_.resize(used_ + answer_.size() + kRoom);
    std::memcpy(out_.data() + used_, answer_.data(), answer_.size());
    used_ += answer_.size();
}

bool BatchStream::Flush() {
    const bool written = WriteAll(outFd_, {out_.data(), used_});
    used_ = 0;
    return written;
}

int RunBatch(int inFd, std::string_view inputName, int outFd, const BatchSettings& settings) {
    BatchStream run(outFd, settings);
    const auto buffer = std::make_unique_for_overwrite<char[]>(kReadSize);
    for (;;) {
        // Whoever waits for the answers to the lines so far gets them before the wait.
        if (ReadWouldWait(inFd) && !run.Flush()) return WriteFailed();
        const ssize_t n = ::read(inFd, buffer.get(), kReadSize);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK) && WaitForInput(inFd)) continue;
        if (n < 0) {
            const int status = ReadFailed(inputName);
            run.Finish();
            return status;
        }
        if (n == 0) break;
        if (!run.Feed({buffer.get(), static_cast<std::size_t>(n)})) return WriteFailed();
    }
    if (!run.Finish()) return WriteFailed();
    return run.AllValid() || settings.keepGoing ? 0 : 1;
}
