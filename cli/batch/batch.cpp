#include "cli/batch/batch.h"

#include <charconv>
#include <cstring>

#include "cli/batch/answer_members.h"
#include "cli/batch/batch_cache.h"
#include "cli/text/explain_json.h"
#include "cli/text/json.h"
#include "reading/full_reading.h"
#include "reading/partner_rank.h"

LineNumber::LineNumber(std::uint64_t number)
    : size_(static_cast<std::size_t>(std::to_chars(digits_, digits_ + kPaddedSize, number).ptr -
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
    StringWriter writer(out);
    if (!line.split) {
        WriteNotTwoFields(number, line.reason, cache, writer);
        return false;
    }
    return WriteReadTexts(number, line.fields.first, line.fields.second, cache, writer,
                          [&](const FullReading& reading) {
                              if (!explain) return;
                              const YearRange years = cache.Years();
                              const ScoreHistogram& partners = cache.PartnerScores(reading.person1);
                              JsonObject members = JsonObject::Continuing(out, false);
                              AppendExplainFields(reading, ReadingRank(reading, &partners, years),
                                                  years, members);
                          });
}

void AddToReason(std::string_view words, std::string& answer) {
    // The reason is the last member: its closing quote, then the answer's end.
    answer.insert(answer.size() - kAnswerEnd.size() - 1, words);
}

BatchLine PartialLine::End() {
    BatchLine line;
    line.split = reader_.EndLine(line.fields, line.reason);
    return line;
}
