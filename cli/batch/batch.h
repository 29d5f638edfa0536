#pragma once
// The batch format: one CSV line in ("own,partner"), one JSON object out.

#include <cstdint>
#include <string>
#include <string_view>

#include "reading/birth_date.h"
#include "reading/csv_record.h"
#include "reading/year_range.h"

// What a line that is not two fields draws; the entry dialog has no message for it.
inline constexpr std::string_view kMissingCommaMessage =
    "Expected two birthdates separated by a comma";

// The longest text an answer gives back as it was given: what a birthdate field holds. A longer
// one is rejected whatever it holds and given back as null, so that a line of any length is
// answered from a few dozen bytes.
inline constexpr std::size_t kLongestEcho = kBirthdateBufferSize - 1;

// How a batch reads its lines.
struct BatchSettings {
    bool explain = false;    // the fields of --json --explain too
    bool header = false;     // the first line names the columns and gets no answer
    bool keepGoing = false;  // a rejected line is an answer like any other, not a failure
    YearRange years = kDefaultYears;
};

// A line as CsvPairReader split it: its two fields, or why it is not two.
struct BatchLine {
    bool split = false;
    CsvPair fields;
    std::string_view reason;
};

// A line's number as the decimal digits its answer gives, counted up in place: a few steps a
// line rather than writing the whole number afresh each time.
class LineNumber {
  public:
    // Space for every 64-bit number, and to spare, so that a copy of one size takes them all.
    static constexpr std::size_t kPaddedSize = 24;

    explicit LineNumber(std::uint64_t number = 0);
    void Next();
    std::string_view Digits() const { return {digits_, size_}; }
    // The digits, then zeros up to kPaddedSize bytes.
    const char* PaddedDigits() const { return digits_; }

  private:
    char digits_[kPaddedSize] = {};
    std::size_t size_;
};

class BatchCache;

// Appends one JSON object and '\n' for one input line, its dates within the years of `cache`;
// with `explain`, the fields of --json --explain too. True when the line was a valid reading.
// This is the full way, which answers any line; BatchStream takes it for every line that the
// one-pass way (WritePlainAnswer) leaves.
bool AppendBatchAnswer(const BatchLine& line, const LineNumber& number, bool explain,
                       BatchCache& cache, std::string& out);

// Adds `words`, which JSON takes as they are, to the end of the reason of `answer`, an answer
// without a reading as AppendBatchAnswer writes it.
void AddToReason(std::string_view words, std::string& answer);

// A line that arrives in pieces, of any length, kept in a few dozen bytes: each field up to one
// byte more than a birthdate can hold, since a longer one is rejected whatever it holds and
// not given back.
class PartialLine {
  public:
    void Append(std::string_view piece) { reader_.Append(piece); }
    // The line so far, split as a whole line would be, with each field cut to at most
    // kLongestEcho + 1 bytes; the next Append begins a new line. `fields` stay valid until then.
    BatchLine End();
    bool Empty() const { return reader_.Empty(); }

  private:
    CsvPairReader reader_{kLongestEcho + 1};
};
