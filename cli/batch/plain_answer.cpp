#include "cli/batch/plain_answer.h"

#include <cstring>

#include "cli/text/birthdate_text.h"
#include "cli/text/csv_record.h"
#include "cli/text/padded_text.h"
#include "cli/text/plain_line.h"
#include "cli/text/reading_json.h"
#include "reading/date_reasons.h"
#include "reading/date_rules.h"
#include "reading/full_reading.h"
#include "reading/pair_rules.h"

namespace {

constexpr std::string_view kEnd = "}\n";

constexpr std::size_t kEchoRoom = kAnswerHead.size() + LineNumber::kRoom + 1 + kYouMember.size() +
                                  kPartnerMember.size() + 2 * kPlainTextRoom + kEchoEnd.size();
static_assert(kEchoRoom + 2 * PaddedText::kRoom + kEnd.size() <= kPlainAnswerRoom);

void Put(std::string_view text, char*& at) {
    std::memcpy(at, text.data(), text.size());
    at += text.size();
}

// Copies a fixed `Room` bytes from `from`, of which `size` count: a copy of one size for any
// text, rather than one that branches on its length.
template <std::size_t Room>
void PutInRoom(const char* from, std::size_t size, char*& at) {
    std::memcpy(at, from, Room);
    at += size;
}

// `{"line":N,`
void PutHead(const LineNumber& number, char*& at) {
    Put(kAnswerHead, at);
    PutInRoom<LineNumber::kRoom>(number.Room(), number.Digits().size(), at);
    Put(",", at);
}

// The line's number and both texts, which stand in JSON as they are.
void PutHeadAndEcho(const LineNumber& number, const PlainLine& plain, char*& at) {
    PutHead(number, at);
    Put(kYouMember, at);
    PutInRoom<kPlainTextRoom>(plain.ownText.data(), plain.ownText.size(), at);
    Put(kPartnerMember, at);
    PutInRoom<kPlainTextRoom>(plain.partnerText.data(), plain.partnerText.size(), at);
    Put(kEchoEnd, at);
}

// An answer's last members; null when one does not fit its room, for the full way to write.
char* PutLast(const PaddedText& first, const PaddedText& second, char* at) {
    if (!first.fits || !second.fits) return nullptr;
    PutPadded(first, at);
    PutPadded(second, at);
    Put(kEnd, at);
    return at;
}

PlainAnswer PutResult(const PairReading& result, BatchCache& cache, char* at) {
    const PaddedText& fields = cache.Result(result).padded;
    if (!fields.fits) return {};
    PutPadded(fields, at);
    Put(kEnd, at);
    return {at, true};
}

// The others are kept apart from the way of the usual line, which they would only lengthen.

[[gnu::noinline]] PlainAnswer PutNotTwoFields(const PlainLine& plain, const LineNumber& number,
                                              BatchCache& cache, char* at) {
    PutHead(number, at);
    const std::string_view reason = plain.fields == 1 ? kOneField : kMoreFields;
    return {PutLast(cache.NotTwoFields().padded, cache.Reason(reason).padded, at), false};
}

[[gnu::noinline]] PlainAnswer PutRejection(EntryCheck check, const DateFault& fault,
                                           BatchCache& cache, char* at) {
    return {PutLast(cache.Error(check).padded, cache.Reason(fault).padded, at), false};
}

// Texts that are not both plain dates, read as any other: ISO dates, blanks and all.
[[gnu::noinline]] PlainAnswer PutTextsAnswer(const PlainLine& plain, BatchCache& cache, char* at) {
    const YearRange years = cache.Years();
    const FullReading reading = ReadCommandLineBirthdates(plain.ownText, plain.partnerText, years);
    if (reading.check == EntryCheck::Accepted) return PutResult(reading.result, cache, at);
    const DateFault fault =
        FindRejection(plain.ownText, plain.partnerText, reading.check, years).fault;
    return PutRejection(reading.check, fault, cache, at);
}

}  // namespace

// Every call on the way to a reading is taken in, the engine's included, so that what one step
// gives the next stays in registers.
[[gnu::flatten]] PlainAnswer WritePlainAnswer(std::string_view line, std::size_t readable,
                                              const LineNumber& number, BatchCache& cache,
                                              char* at) {
    // The plain reader takes a CR that ends a line as the line's end, but the line source has
    // dropped that one: a CR still there is the text's own, for the full way to read.
    if (!line.empty() && line.back() == '\r') return {};
    PlainLine plain;
    if (!ReadPlainLine(line, readable, plain)) return {};
    if (plain.fields != 2) return PutNotTwoFields(plain, number, cache, at);
    PutHeadAndEcho(number, plain, at);
    if (!plain.ownDate || !plain.partnerDate) return PutTextsAnswer(plain, cache, at);

    const YearRange years = cache.Years();
    BirthDate own, partner;
    const DateFault ownFault = DateNumbersFault(plain.own, years, &own);
    const DateFault partnerFault = DateNumbersFault(plain.partner, years, &partner);
    // The own text is judged first, as the rules judge it.
    if (ownFault.rule != DateFault::Rule::None)
        return PutRejection(OwnCheck(ownFault), ownFault, cache, at);
    if (partnerFault.rule != DateFault::Rule::None)
        return PutRejection(PartnerCheck(partnerFault), partnerFault, cache, at);
    PairReading result;
    ApplyPairRules(DerivePersonSigns(own), DerivePersonSigns(partner), result);
    return PutResult(result, cache, at);
}
