#pragma once
// A line of CSV holding two fields, as RFC 4180 writes them: a field may stand in double
// quotes, inside which a comma is text and "" is one quote.

#include <cstdint>
#include <string>
#include <string_view>

#include "reading/one_field_reason.h"

// Why a line without quotes is not two fields: OneFieldReason's words for one without a comma,
// or this one.
inline constexpr std::string_view kMoreFields =
    "expected two fields separated by a comma, found more";

struct CsvPair {
    std::string_view first;
    std::string_view second;
};

// Splits lines into their two fields: a whole line at once, or a line that arrives in pieces.
// An unquoted field is given as it stands; a quoted one without its quotes and with each ""
// made one quote. False, with the reason in words, when the line is not two fields; the fields
// stay valid until the next line is begun.
class CsvPairReader {
  public:
    // Each field is kept up to `kept` bytes: a longer one is given cut to that length, and
    // FieldLength tells how long it was.
    explicit CsvPairReader(std::size_t kept = std::string::npos) : kept_(kept) {}

    // One line, given without its line's end ('\n' and a CR before it).
    bool Split(std::string_view line, CsvPair& fields, std::string_view& reason);

    // The same for a line in pieces, cut anywhere: Append each, then EndLine splits the whole,
    // as Split would have, and makes ready for the next line.
    void Append(std::string_view piece);
    bool EndLine(CsvPair& fields, std::string_view& reason);
    bool Empty() const { return !started_; }

    // The length of the first (0) or second (1) field as the line held it, unquoted.
    std::uint64_t FieldLength(int field) const { return length_[field]; }

  private:
    enum class State { FieldStart, Unquoted, Quoted, AfterQuote, Failed };

    void Begin();
    void Take(std::string_view text);
    void Look(std::string_view text);
    void Keep(std::string_view text);
    void EndField();
    bool Finish(CsvPair& fields, std::string_view& reason);

    std::size_t kept_;
    State state_ = State::FieldStart;
    int field_ = 0;
    std::string_view reason_;
    std::string text_[2];
    std::uint64_t length_[2] = {0, 0};
    OneFieldLook look_;  // the first field while it is not quoted
    bool started_ = false;
};
