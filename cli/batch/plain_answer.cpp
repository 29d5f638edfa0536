#include "cli/batch/plain_answer.h"

#include "cli/batch/answer_members.h"
#include "cli/text/plain_line.h"
#include "reading/csv_record.h"
#include "reading/date_rules.h"
#include "reading/full_reading.h"
#include "reading/pair_rules.h"

static_assert(kPaddedAnswerSize <= kPlainAnswerSpace);

namespace {

// The others are kept apart from the way of the usual line, which they would only lengthen.

[[gnu::noinline]] PlainAnswer NotTwoFields(std::string_view line, const PlainLine& plain,
                                           const LineNumber& number, BatchCache& cache, char* at) {
    PaddedWriter out(at);
    // A plain line holds no quote, so one without a comma is OneFieldReason's to word.
    WriteNotTwoFields(number, plain.fields == 1 ? OneFieldReason(line) : kMoreFields, cache, out);
    return {out.End(), false};
}

// After the opening, written by `out`, which comes as a copy so that the usual line's writer
// stays in registers.
[[gnu::noinline]] PlainAnswer Rejected(EntryCheck check, const DateFault& fault, BatchCache& cache,
                                       PaddedWriter out) {
    WriteRejection(check, fault, cache, out);
    return {out.End(), false};
}

// Texts that are not both plain dates, read as any other: ISO dates, blanks and all.
[[gnu::noinline]] PlainAnswer ReadTexts(const PlainLine& plain, BatchCache& cache,
                                        PaddedWriter out) {
    const bool valid =
        WriteReadingOf(plain.ownText, plain.partnerText, cache, out, [](const FullReading&) {});
    return {out.End(), valid};
}

// The answer to a line that `plain` reads.
PlainAnswer AnswerOf(std::string_view line, std::size_t readable, const LineNumber& number,
                     BatchCache& cache, char* at, PlainLine& plain) {
    if (!ReadPlainLine(line, readable, plain)) return {};
    if (plain.fields != 2) return NotTwoFields(line, plain, number, cache, at);
    PaddedWriter out(at);
    WriteOpening(number, plain.ownText, plain.partnerText, out);
    if (!plain.ownDate || !plain.partnerDate) return ReadTexts(plain, cache, out);

    const YearRange years = cache.Years();
    BirthDate own, partner;
    const DateFault ownFault = DateNumbersFault(plain.own, years, &own);
    const DateFault partnerFault = DateNumbersFault(plain.partner, years, &partner);
    // The own text is judged first, as the rules judge it.
    if (ownFault.rule != DateFault::Rule::None)
        return Rejected(OwnCheck(ownFault), ownFault, cache, out);
    if (partnerFault.rule != DateFault::Rule::None)
        return Rejected(PartnerCheck(partnerFault), partnerFault, cache, out);
    PairReading result;
    ApplyPairRules(DerivePersonSigns(own), DerivePersonSigns(partner), result);
    WriteResult(result, cache, out);
    return {out.End(), true};
}

// Whether a text of the line writes a two-digit year, or may: a text not read as a plain date
// is one only if it holds a '/', as month/day/year does.
bool MayWriteTwoDigitYear(const PlainLine& plain) {
    const auto may = [](bool date, const DateNumbers& numbers, std::string_view text) {
        return date ? numbers.twoDigitYear : text.find('/') != std::string_view::npos;
    };
    return may(plain.ownDate, plain.own, plain.ownText) ||
           may(plain.partnerDate, plain.partner, plain.partnerText);
}

// Every call on the way to a reading is taken in, the engine's included, so that what one step
// gives the next stays in registers. Whether a text may write a two-digit year is worked out
// only when asked for, in a copy of its own, so that the usual line is spared it.
template <bool kTellYears>
[[gnu::flatten]] PlainAnswer Answer(std::string_view line, std::size_t readable,
                                    const LineNumber& number, BatchCache& cache, char* at) {
    PlainLine plain;
    PlainAnswer answer = AnswerOf(line, readable, number, cache, at, plain);
    if constexpr (kTellYears) answer.twoDigitYear = MayWriteTwoDigitYear(plain);
    return answer;
}

}  // namespace

PlainAnswer WritePlainAnswer(std::string_view line, std::size_t readable, const LineNumber& number,
                             BatchCache& cache, char* at, bool tellYears) {
    if (tellYears) return Answer<true>(line, readable, number, cache, at);
    return Answer<false>(line, readable, number, cache, at);
}
