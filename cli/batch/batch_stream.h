#pragma once
// --batch: lines in, one JSON object per line out, in order.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "cli/batch/batch.h"
#include "cli/batch/batch_cache.h"
#include "cli/streams/line_source.h"
#include "cli/text/header_hint.h"
#include "cli/text/two_digit_year.h"
#include "reading/year_range.h"

// The answers to input that arrives in chunks of any size, cut anywhere: each line is answered
// once its '\n' has come, and a line that spans chunks keeps only a few bytes. The answers
// collect until about kFlushAt bytes, or until Flush, then go to `outFd`.
class BatchStream {
  public:
    static constexpr std::size_t kFlushAt = 1 << 19;

    BatchStream(int outFd, const BatchSettings& settings);

    // Takes one chunk of input; false when the output could not be written.
    bool Feed(std::string_view chunk) { return source_.Feed(chunk, *this); }
    // Writes out the answers given so far; false when writing failed.
    bool Flush();
    // Answers a last line without '\n' and writes out what is left; false when writing failed.
    bool Finish() { return source_.Finish(*this) && Flush(); }
    // Reads `fd` to its end, as Feed and Finish would take it.
    LinesRead Read(int fd, std::string_view inputName) {
        return source_.Read(fd, inputName, *this);
    }
    // True when every line answered was a valid reading.
    bool AllValid() const { return allValid_; }

  private:
    friend class LineSource;

    void LinePiece(std::string_view piece) {
        partial_.Append(piece);
        if (firstLine_) [[unlikely]]
            firstLook_.Take(piece);
    }
    bool LineEnd(std::string_view rest, std::size_t readable);
    // The first line's answer ends with the hint when the line is refused and reads like a
    // header; the lines after it may go the one-pass way.
    void HintHeader(std::string_view rest, bool valid);
    void HeaderLine() { lineNumber_.Next(); }
    // Whoever waits for the answers to the lines so far gets them before the wait.
    bool BeforeRead(bool wouldWait) { return !wouldWait || Flush(); }
    // The note on a two-digit year for the texts of `line`, when it is still pending; for a
    // whole line, which only a line that may have one is taken out of the one-pass way for.
    void TellTwoDigitYear(const BatchLine& line);
    [[gnu::noinline]] void TellTwoDigitYear(std::string_view whole);
    // Room for `size` bytes after the answers so far, the buffer grown when it has less.
    char* Room(std::size_t size);

    // The buffer's first size, and past kFlushAt, space for any answer the plain way and for
    // most others.
    static constexpr std::size_t kSpare = 1 << 14;

    int outFd_;
    BatchSettings settings_;
    LineSource source_;
    // The answers so far, in its first used_ bytes; grown as they come and never written beyond
    // them, so that a batch of a few lines takes no more memory than they need.
    std::unique_ptr<char[]> out_;
    std::size_t capacity_;
    std::size_t used_ = 0;
    BatchCache cache_;
    std::string answer_;  // the answer to a line not answered the plain way
    CsvPairReader whole_;
    PartialLine partial_;
    bool allValid_ = true;
    bool firstLine_;  // line 1 is still to come and is no header
    bool plainWay_;   // a line may be answered the one-pass way
    HeaderLook firstLook_;
    LineNumber lineNumber_;
    TwoDigitYearNote yearNote_;
};

// Reads `inFd` to its end and writes one object per line to `outFd`; a last line without '\n'
// counts, an empty input gives nothing. Every answer is written out before a read that would wait
// for more input; an input that does not block is waited for all the same. Returns 0 when every
// line was a valid reading (or, with keepGoing, whatever the lines held), 1 when any was not or
// when reading or writing failed (reported on standard error, the input by `inputName`).
int RunBatch(int inFd, std::string_view inputName, int outFd, const BatchSettings& settings);
