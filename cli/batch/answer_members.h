#pragma once
// The members of a batch answer, in their order, described once for both ways of answering a
// line: written straight into a buffer, each piece copied whole with its padding (PaddedWriter,
// the one-pass way), or appended to a string (StringWriter, any line). A member is changed here,
// for both.
//
//   {"line":N,                           every answer
//   "you":TEXT,"partner":TEXT,           a line of two fields: the texts as given
//   "score":…,"verdict_text":…           a reading (with --explain, the worked reading after)
//   "error":…,"reason":…                 or why there is none
//   }\n

#include <cstring>
#include <string>
#include <string_view>

#include "cli/batch/batch.h"
#include "cli/batch/batch_cache.h"
#include "cli/text/birthdate_text.h"
#include "cli/text/json.h"
#include "cli/text/padded_text.h"
#include "cli/text/plain_line.h"
#include "reading/full_reading.h"

inline constexpr std::string_view kLineMember = "{\"line\":";
inline constexpr std::string_view kYouMember = "\"you\":";
inline constexpr std::string_view kPartnerMember = ",\"partner\":";
inline constexpr std::string_view kAnswerEnd = "}\n";

// Writes an answer at a place with space for the longest answer the one-pass way writes,
// kPaddedAnswerSize bytes, copying each piece whole with its padding so that no copy depends
// on a length. A text must be as the plain reader gives it: of bytes JSON takes as they are,
// with kPlainTextRoom bytes readable. A member too long for its padding spoils the answer, which
// the full way then writes.
class PaddedWriter {
  public:
    explicit PaddedWriter(char* at) : at_(at) {}

    void Put(std::string_view piece) {
        std::memcpy(at_, piece.data(), piece.size());
        at_ += piece.size();
    }
    void Put(const LineNumber& number) {
        std::memcpy(at_, number.PaddedDigits(), LineNumber::kPaddedSize);
        at_ += number.Digits().size();
    }
    void Put(const BatchMember& member) {
        fits_ &= member.padded.fits;
        if (member.padded.fits) PutPadded(member.padded, at_);
    }
    void Text(std::string_view text) {
        *at_++ = '"';
        std::memcpy(at_, text.data(), kPlainTextRoom);
        at_ += text.size();
        *at_++ = '"';
    }
    // Where the answer ends; null when a member did not fit.
    char* End() const { return fits_ ? at_ : nullptr; }

  private:
    char* at_;
    bool fits_ = true;
};

// Appends an answer to a string.
class StringWriter {
  public:
    explicit StringWriter(std::string& out) : out_(out) {}

    void Put(std::string_view piece) { out_ += piece; }
    void Put(const LineNumber& number) { out_ += number.Digits(); }
    void Put(const BatchMember& member) { out_ += member.text; }
    // A text as given, or null when it is too long to be a birthdate.
    void Text(std::string_view text) {
        if (text.size() <= kLongestEcho) {
            AppendJsonString(text, out_);
        } else {
            out_ += "null";
        }
    }

  private:
    std::string& out_;
};

// The most an answer written by a PaddedWriter takes, its last copies included: the line's
// number, two texts, two members and the end.
inline constexpr std::size_t kPaddedAnswerSize =
    kLineMember.size() + LineNumber::kPaddedSize + 1 + kYouMember.size() + kPartnerMember.size() +
    2 * (kPlainTextRoom + 2) + 1 + 2 * PaddedText::kSize + kAnswerEnd.size();

// A line that is not two fields is answered by WriteNotTwoFields. An answer to two texts is
// WriteOpening, then WriteRejection or WriteResult: the one-pass way writes the opening before
// it knows which, while the reading is worked out.

// {"line":N,
template <class Writer>
void WriteHead(const LineNumber& number, Writer& out) {
    out.Put(kLineMember);
    out.Put(number);
    out.Put(",");
}

// The end of an answer without a reading: what is wrong and why.
template <class Writer>
void WriteFault(const BatchMember& error, const BatchMember& reason, Writer& out) {
    out.Put(error);
    out.Put(reason);
    out.Put(kAnswerEnd);
}

// A line that is not two fields, and why (CsvPairReader's words).
template <class Writer>
void WriteNotTwoFields(const LineNumber& number, std::string_view reason, BatchCache& cache,
                       Writer& out) {
    WriteHead(number, out);
    WriteFault(cache.NotTwoFields(), cache.Reason(reason), out);
}

// The head and the two texts as given.
template <class Writer>
void WriteOpening(const LineNumber& number, std::string_view you, std::string_view partner,
                  Writer& out) {
    WriteHead(number, out);
    out.Put(kYouMember);
    out.Text(you);
    out.Put(kPartnerMember);
    out.Text(partner);
    out.Put(",");
}

// Why the rules reject the texts: `check`, for `fault`.
template <class Writer>
void WriteRejection(EntryCheck check, const DateFault& fault, BatchCache& cache, Writer& out) {
    WriteFault(cache.Error(check), cache.Reason(fault), out);
}

// The reading; `more()` may add members before the end.
template <class Writer, class More>
void WriteResult(const PairReading& result, BatchCache& cache, Writer& out, More&& more) {
    out.Put(cache.Result(result));
    more();
    out.Put(kAnswerEnd);
}

template <class Writer>
void WriteResult(const PairReading& result, BatchCache& cache, Writer& out) {
    WriteResult(result, cache, out, [] {});
}

// What follows the opening of two texts read as the command line reads them: their reading,
// with what `more(reading)` adds, or why they have none. True for a reading.
template <class Writer, class More>
bool WriteReadingOf(std::string_view you, std::string_view partner, BatchCache& cache, Writer& out,
                    More&& more) {
    const YearRange years = cache.Years();
    const FullReading reading = ReadCommandLineBirthdates(you, partner, years);
    if (reading.check != EntryCheck::Accepted) {
        const DateFault fault = FindRejection(you, partner, reading.check, years).fault;
        WriteRejection(reading.check, fault, cache, out);
        return false;
    }
    WriteResult(reading.result, cache, out, [&] { more(reading); });
    return true;
}

// The whole answer to two texts read so.
template <class Writer, class More>
bool WriteReadTexts(const LineNumber& number, std::string_view you, std::string_view partner,
                    BatchCache& cache, Writer& out, More&& more) {
    WriteOpening(number, you, partner, out);
    return WriteReadingOf(you, partner, cache, out, more);
}
