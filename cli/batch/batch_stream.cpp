#include "cli/batch/batch_stream.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>

#include "cli/batch/plain_answer.h"
#include "cli/streams/standard_output.h"
#include "io/write_all.h"

namespace {

int WriteFailed() {
    ReportCannotWrite(kStandardOutputName, std::strerror(errno));
    return 1;
}

}  // namespace

BatchStream::BatchStream(int outFd, const BatchSettings& settings)
    : outFd_(outFd),
      settings_(settings),
      source_(settings.header),
      out_(std::make_unique_for_overwrite<char[]>(kSpare)),
      capacity_(kSpare),
      cache_(settings.years),
      firstLine_(!settings.header),
      plainWay_(!settings.explain && !firstLine_),
      yearNote_(settings.years) {}

bool BatchStream::LineEnd(std::string_view rest, std::size_t readable) {
    lineNumber_.Next();
    if (partial_.Empty() && plainWay_) {
        char* const at = Room(kPlainAnswerSpace);
        const PlainAnswer answer =
            WritePlainAnswer(rest, readable, lineNumber_, cache_, at, yearNote_.Pending());
        if (answer.end != nullptr) {
            if (answer.twoDigitYear) [[unlikely]]
                TellTwoDigitYear(rest);
            used_ += static_cast<std::size_t>(answer.end - at);
            allValid_ &= answer.valid;
            return used_ < kFlushAt || Flush();
        }
    }
    BatchLine line;
    if (!partial_.Empty()) {
        partial_.Append(rest);
        line = partial_.End();
    } else {
        line.split = whole_.Split(rest, line.fields, line.reason);
    }
    TellTwoDigitYear(line);
    answer_.clear();
    const bool valid = AppendBatchAnswer(line, lineNumber_, settings_.explain, cache_, answer_);
    if (firstLine_) [[unlikely]]
        HintHeader(rest, valid);
    allValid_ &= valid;
    std::memcpy(Room(answer_.size()), answer_.data(), answer_.size());
    used_ += answer_.size();
    return used_ < kFlushAt || Flush();
}

void BatchStream::HintHeader(std::string_view rest, bool valid) {
    firstLine_ = false;
    plainWay_ = !settings_.explain;
    firstLook_.Take(rest);
    if (!valid && firstLook_.Looks()) AddToReason(kHeaderHint, answer_);
}

void BatchStream::TellTwoDigitYear(const BatchLine& line) {
    if (!line.split || !yearNote_.Pending()) return;
    yearNote_.Tell(line.fields.first);
    yearNote_.Tell(line.fields.second);
}

void BatchStream::TellTwoDigitYear(std::string_view whole) {
    BatchLine line;
    line.split = whole_.Split(whole, line.fields, line.reason);
    TellTwoDigitYear(line);
}

char* BatchStream::Room(std::size_t size) {
    if (capacity_ - used_ < size) {
        // Doubled up to what a flush holds, so that a long batch settles on one buffer.
        capacity_ = std::max(std::min(2 * capacity_, kFlushAt + kSpare), used_ + size + kSpare);
        auto grown = std::make_unique_for_overwrite<char[]>(capacity_);
        std::memcpy(grown.get(), out_.get(), used_);
        out_ = std::move(grown);
    }
    return out_.get() + used_;
}

bool BatchStream::Flush() {
    const bool written = WriteAll(outFd_, {out_.get(), used_});
    used_ = 0;
    return written;
}

int RunBatch(int inFd, std::string_view inputName, int outFd, const BatchSettings& settings) {
    BatchStream run(outFd, settings);
    switch (run.Read(inFd, inputName)) {
        case LinesRead::Ended:
            if (!run.Flush()) break;
            return run.AllValid() || settings.keepGoing ? 0 : 1;
        case LinesRead::ReadFailed:
            run.Finish();
            return 1;
        case LinesRead::Stopped:
            break;
    }
    return WriteFailed();
}
