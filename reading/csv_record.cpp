#include "reading/csv_record.h"

#include <algorithm>

namespace {

constexpr std::string_view kUnclosed = "a quoted field has no closing quote";
constexpr std::string_view kAfterQuote = "text follows the closing quote of a field";
constexpr std::string_view kQuoteInside = "a quote stands inside a field that is not quoted";

}  // namespace

bool CsvPairReader::Split(std::string_view line, CsvPair& fields, std::string_view& reason) {
    // Most lines hold no quote at all: two plain fields either side of the one comma.
    if (line.find('"') == std::string_view::npos) {
        const auto comma = line.find(',');
        if (comma == std::string_view::npos) return reason = OneFieldReason(line), false;
        if (line.find(',', comma + 1) != std::string_view::npos) return reason = kMoreFields, false;
        fields = {line.substr(0, comma), line.substr(comma + 1)};
        length_[0] = fields.first.size();
        length_[1] = fields.second.size();
        if (fields.first.size() > kept_) fields.first = fields.first.substr(0, kept_);
        if (fields.second.size() > kept_) fields.second = fields.second.substr(0, kept_);
        return true;
    }
    Begin();
    Take(line);
    started_ = false;
    return Finish(fields, reason);
}

void CsvPairReader::Append(std::string_view piece) {
    if (piece.empty()) return;
    if (!started_) Begin();
    Take(piece);
}

bool CsvPairReader::EndLine(CsvPair& fields, std::string_view& reason) {
    if (!started_) Begin();
    const bool split = Finish(fields, reason);
    started_ = false;
    return split;
}

void CsvPairReader::Begin() {
    state_ = State::FieldStart;
    field_ = 0;
    for (int i = 0; i < 2; ++i) {
        text_[i].clear();
        length_[i] = 0;
    }
    look_ = {};
    started_ = true;
}

// Goes on with the line through `text`, a field's plain runs taken in one piece.
void CsvPairReader::Take(std::string_view text) {
    while (!text.empty()) {
        switch (state_) {
            case State::FieldStart:
                state_ = text.front() == '"' ? State::Quoted : State::Unquoted;
                if (state_ == State::Quoted) text.remove_prefix(1);
                break;
            case State::Unquoted: {
                const auto stop = std::min(text.find_first_of(",\""), text.size());
                Look(text.substr(0, stop));
                Keep(text.substr(0, stop));
                if (stop == text.size()) return;
                if (text[stop] == '"') {
                    reason_ = kQuoteInside;
                    state_ = State::Failed;
                    return;
                }
                text.remove_prefix(stop + 1);
                EndField();
                break;
            }
            case State::Quoted: {
                const auto quote = std::min(text.find('"'), text.size());
                Keep(text.substr(0, quote));
                if (quote == text.size()) return;
                text.remove_prefix(quote + 1);
                state_ = State::AfterQuote;
                break;
            }
            case State::AfterQuote:
                if (text.front() == '"') {
                    Keep(text.substr(0, 1));  // "" inside quotes: one quote
                    state_ = State::Quoted;
                } else if (text.front() == ',') {
                    EndField();
                } else {
                    reason_ = kAfterQuote;
                    state_ = State::Failed;
                    return;
                }
                text.remove_prefix(1);
                break;
            case State::Failed:
                return;
        }
    }
}

// The first field's unquoted text, for why a line of it alone is one field.
void CsvPairReader::Look(std::string_view text) {
    if (field_ == 0) look_.Take(text);
}

// A field's text up to what is kept, and its whole length.
void CsvPairReader::Keep(std::string_view text) {
    std::string& kept = text_[field_];
    if (kept.size() < kept_) kept.append(text.substr(0, kept_ - kept.size()));
    length_[field_] += text.size();
}

void CsvPairReader::EndField() {
    if (field_ == 1) {
        reason_ = kMoreFields;
        state_ = State::Failed;
        return;
    }
    field_ = 1;
    state_ = State::FieldStart;
}

bool CsvPairReader::Finish(CsvPair& fields, std::string_view& reason) {
    if (state_ == State::Failed) return reason = reason_, false;
    if (state_ == State::Quoted) return reason = kUnclosed, false;
    // A first field that was quoted is one field whatever it holds.
    if (field_ == 0)
        return reason = state_ == State::AfterQuote ? kOneField : look_.Reason(), false;
    fields = {text_[0], text_[1]};
    return true;
}
