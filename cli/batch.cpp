#include "cli/batch.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstring>

#include "cli/reading_json.h"
#include "reading/full_reading.h"

namespace {

// Everything after the line number is one of a few texts: a result by score and lunar-year
// verdict, or an error. They are made once, so a line costs a lookup and a copy or two.
constexpr int kScores = kMaxScore - kMinScore + 1;
constexpr std::array<char, 3> kYearMatches = {kCompatible, kIncompatible, kNoVerdict};
constexpr std::array<EntryCheck, 4> kEntryErrors = {
    EntryCheck::BothFieldsRequired, EntryCheck::OwnIncorrect, EntryCheck::PartnerIncorrect,
    EntryCheck::YearOutOfRange};

constexpr std::string_view kHead = "{\"line\":";
constexpr std::size_t kNumberRoom = 20;  // the digits of any 64-bit number

// Kept in fixed-size slots so that copying one is a handful of moves, not a library call.
struct Tail {
    static constexpr std::size_t kRoom = 160;
    std::array<char, kRoom> bytes{};
    std::size_t size = 0;
};

struct Tails {
    std::array<std::array<Tail, kYearMatches.size()>, kScores> results;
    std::array<Tail, kEntryErrors.size()> errors;
    Tail missingComma;
};

Tail MakeTail(const std::string& text) {
    Tail tail;
    tail.size = std::min(text.size(), Tail::kRoom);
    std::memcpy(tail.bytes.data(), text.data(), tail.size);
    return tail;
}

Tail ResultTail(int score, char yearMatch) {
    std::string tail = ",";
    AppendResultFields(PairReading{static_cast<std::int16_t>(score), yearMatch}, tail);
    return MakeTail(tail + "}\n");
}

Tail ErrorTail(std::string_view message) {
    std::string tail = ",";
    AppendErrorField(message, tail);
    return MakeTail(tail + "}\n");
}

Tails MakeTails() {
    Tails tails;
    for (int s = 0; s < kScores; ++s) {
        for (std::size_t y = 0; y < kYearMatches.size(); ++y) {
            tails.results[s][y] = ResultTail(s + kMinScore, kYearMatches[y]);
        }
    }
    for (std::size_t e = 0; e < kEntryErrors.size(); ++e) {
        tails.errors[e] = ErrorTail(EntryMessage(kEntryErrors[e]));
    }
    tails.missingComma = ErrorTail(kMissingCommaMessage);
    return tails;
}

const Tails& TheTails() {
    static const Tails tails = MakeTails();
    return tails;
}

std::size_t YearMatchIndex(char yearMatch) {
    return yearMatch == kCompatible ? 0 : yearMatch == kIncompatible ? 1 : 2;
}

const Tail& ErrorTailFor(EntryCheck check) {
    const auto& errors = TheTails().errors;
    const auto* found = std::find(kEntryErrors.begin(), kEntryErrors.end(), check);
    return errors[static_cast<std::size_t>(found - kEntryErrors.begin())];
}

// Appends the head with the line number and the tail in one piece.
void AppendObject(std::uint64_t lineNumber, const Tail& tail, std::string& out) {
    char line[kHead.size() + kNumberRoom + Tail::kRoom];
    std::memcpy(line, kHead.data(), kHead.size());
    char* end =
        std::to_chars(line + kHead.size(), line + kHead.size() + kNumberRoom, lineNumber).ptr;
    std::memcpy(end, tail.bytes.data(), Tail::kRoom);
    out.append(line, static_cast<std::size_t>(end - line) + tail.size);
}

}  // namespace

bool SplitBatchLine(std::string_view line, BatchFields& fields) {
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    const auto comma = line.find(',');
    if (comma == std::string_view::npos) return false;
    fields = {line.substr(0, comma), line.substr(comma + 1)};
    return true;
}

bool AppendBatchLine(std::string_view line, std::uint64_t lineNumber, std::string& out) {
    BatchFields fields;
    if (!SplitBatchLine(line, fields)) {
        AppendObject(lineNumber, TheTails().missingComma, out);
        return false;
    }
    const FullReading reading = ReadBirthdates(fields.own, fields.partner);
    if (reading.check != EntryCheck::Accepted) {
        AppendObject(lineNumber, ErrorTailFor(reading.check), out);
        return false;
    }
    const PairReading& r = reading.result;
    AppendObject(lineNumber, TheTails().results[r.Score - kMinScore][YearMatchIndex(r.YearMatch)],
                 out);
    return true;
}

void PartialLine::Append(std::string_view piece) {
    if (piece.empty()) return;
    length_ += piece.size();
    last_ = piece.back();
    if (!seenComma_) {
        const auto comma = piece.find(',');
        const std::string_view ownPiece = piece.substr(0, comma);
        const std::size_t room = kKept - ownLength_;
        const std::size_t n = std::min(room, ownPiece.size());
        std::memcpy(own_ + ownLength_, ownPiece.data(), n);
        ownLength_ += n;
        if (comma == std::string_view::npos) return;
        seenComma_ = true;
        piece.remove_prefix(comma + 1);
    }
    const std::size_t kept = std::min<std::uint64_t>(partnerLength_, sizeof partner_);
    const std::size_t n = std::min(sizeof partner_ - kept, piece.size());
    std::memcpy(partner_ + kept, piece.data(), n);
    partnerLength_ += piece.size();
}

std::string_view PartialLine::Equivalent() {
    // Without a comma the contents do not matter, only that none is there.
    if (!seenComma_) return {own_, std::min(ownLength_, kKept - 1)};
    std::size_t n = 0;
    std::memcpy(equivalent_, own_, ownLength_);
    n += ownLength_;
    equivalent_[n++] = ',';
    if (partnerLength_ <= sizeof partner_) {
        // Kept whole, trailing CR included: AppendBatchLine drops it as it would have.
        std::memcpy(equivalent_ + n, partner_, partnerLength_);
        n += partnerLength_;
    } else {
        // Too long to be a birthdate even without a CR: any kKept other bytes will do.
        std::memset(equivalent_ + n, '#', kKept);
        n += kKept;
    }
    return {equivalent_, n};
}

void PartialLine::Clear() {
    length_ = 0;
    seenComma_ = false;
    ownLength_ = 0;
    partnerLength_ = 0;
    last_ = 0;
}
