#include "cli/batch/batch.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstring>

#include "cli/batch/batch_cache.h"
#include "cli/batch/plain_answer.h"
#include "cli/text/birthdate_text.h"
#include "cli/text/explain_json.h"
#include "cli/text/json.h"
#include "reading/full_reading.h"
#include "reading/partner_rank.h"

namespace {

// `{"line":N,` in one piece: a line's number and the punctuation around it.
void AppendLineHead(const LineNumber& number, std::string& out) {
    constexpr std::string_view kHead = kAnswerHead;
    const std::string_view digits = number.Digits();
    char head[kHead.size() + 22];
    std::memcpy(head, kHead.data(), kHead.size());
    std::memcpy(head + kHead.size(), digits.data(), digits.size());
    head[kHead.size() + digits.size()] = ',';
    out.append(head, kHead.size() + digits.size() + 1);
}

// Copies `text` to `at` and moves `at` past it; true when it stands in JSON as it is.
bool CopyVerbatim(std::string_view text, char*& at) {
    bool verbatim = true;
    for (const char c : text) {
        verbatim &= kJsonVerbatim[static_cast<unsigned char>(c)];
        *at++ = c;
    }
    return verbatim;
}

void CopyLiteral(std::string_view literal, char*& at) {
    std::memcpy(at, literal.data(), literal.size());
    at += literal.size();
}

// "you" and "partner", each the text as given, or null when it is too long to be a birthdate.
void AppendEcho(const CsvPair& fields, std::string& out) {
    const std::string_view you = fields.first, partner = fields.second;
    if (you.size() <= kLongestEcho && partner.size() <= kLongestEcho) {
        // The usual line, written in one piece.
        char echo[32 + 2 * kLongestEcho];
        char* at = echo;
        CopyLiteral(kYouMember, at);
        bool verbatim = CopyVerbatim(you, at);
        CopyLiteral(kPartnerMember, at);
        verbatim &= CopyVerbatim(partner, at);
        CopyLiteral(kEchoEnd, at);
        if (verbatim) {
            out.append(echo, static_cast<std::size_t>(at - echo));
            return;
        }
    }
    const auto echo = [&](std::string_view text) {
        if (text.size() <= kLongestEcho) {
            AppendJsonString(text, out);
        } else {
            out += "null";
        }
    };
    out += "\"you\":";
    echo(you);
    out += ",\"partner\":";
    echo(partner);
    out += ',';
}

}  // namespace

LineNumber::LineNumber(std::uint64_t number)
    : size_(static_cast<std::size_t>(std::to_chars(digits_, digits_ + kRoom, number).ptr -
                                     digits_)) {}

// Carries into the digits before the last 9s; past all nines the number gains a digit in front.
void LineNumber::Next() {
    std::size_t i = size_;
    while (i > 0 && digits_[i - 1] == '9')
        digits_[--i] = '0';
    if (i > 0) {
        ++digits_[i - 1];
        return;
    }
    std::memmove(digits_ + 1, digits_, size_);
    digits_[0] = '1';
    ++size_;
}

bool AppendBatchAnswer(const BatchLine& line, const LineNumber& number, bool explain,
                       BatchCache& cache, std::string& out) {
    const YearRange years = cache.Years();
    AppendLineHead(number, out);
    if (!line.split) {
        out += cache.NotTwoFields().text;
        out += cache.Reason(line.reason).text;
        out += "}\n";
        return false;
    }
    const CsvPair& fields = line.fields;
    AppendEcho(fields, out);
    const FullReading reading = ReadCommandLineBirthdates(fields.first, fields.second, years);
    if (reading.check != EntryCheck::Accepted) {
        out += cache.Error(reading.check).text;
        out += cache.Reason(FindRejection(fields.first, fields.second, reading.check, years).fault)
                   .text;
        out += "}\n";
        return false;
    }
    out += cache.Result(reading.result).text;
    if (explain) {
        out += ',';
        const ScoreRank rank = ReadingRank(reading, &cache.PartnerScores(reading.person1), years);
        AppendExplainFields(reading, rank, years, out);
    }
    out += "}\n";
    return true;
}

bool AppendBatchLine(std::string_view line, std::uint64_t lineNumber, bool explain,
                     std::string& out, YearRange years) {
    BatchCache cache(years);
    const LineNumber number(lineNumber);
    if (!explain) {
        const std::size_t start = out.size();
        out.resize(start + kPlainAnswerRoom);
        const PlainAnswer plain =
            WritePlainAnswer(line, line.size(), number, cache, out.data() + start);
        out.resize(plain.end ? static_cast<std::size_t>(plain.end - out.data()) : start);
        if (plain.end) return plain.valid;
    }
    CsvPairReader reader;
    BatchLine split;
    split.split = reader.Split(line, split.fields, split.reason);
    return AppendBatchAnswer(split, number, explain, cache, out);
}

BatchLine PartialLine::End() {
    BatchLine line;
    line.split = reader_.EndLine(line.fields, line.reason);
    return line;
}
