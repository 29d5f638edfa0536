#pragma once
// The batch format: one line in ("own,partner"), one JSON object out.

#include <cstdint>
#include <string>
#include <string_view>

#include "reading/year_range.h"

// What a line without a comma draws; the entry dialog has no message for it.
inline constexpr std::string_view kMissingCommaMessage =
    "Expected two birthdates separated by a comma";

struct BatchFields {
    std::string_view own;
    std::string_view partner;
};

// Drops a trailing CR and splits at the first comma; false when the line has none.
bool SplitBatchLine(std::string_view line, BatchFields& fields);

// Appends one JSON object and '\n' for one input line (given without its '\n'), its dates
// within `years`; with `explain`, the fields of --json --explain too. True when the line was a
// valid reading.
bool AppendBatchLine(std::string_view line, std::uint64_t lineNumber, bool explain,
                     std::string& out, YearRange years = kDefaultYears);

// A line that arrives in pieces, of any length, kept in a few dozen bytes: only what the
// rules can look at survives (a part longer than 39 bytes is rejected whatever it holds).
class PartialLine {
  public:
    void Append(std::string_view piece);
    // A short line that AppendBatchLine answers exactly as it would the whole line.
    std::string_view Equivalent();
    void Clear();
    bool Empty() const { return length_ == 0; }

  private:
    static constexpr std::size_t kKept = 40;  // one more than a field can hold

    std::uint64_t length_ = 0;
    bool seenComma_ = false;
    std::size_t ownLength_ = 0;        // capped at kKept
    std::uint64_t partnerLength_ = 0;  // may include a trailing CR
    char own_[kKept] = {};
    char partner_[kKept + 1] = {};  // room for a trailing CR after a full field
    char last_ = 0;
    char equivalent_[2 * kKept + 2] = {};
};
