#include "cli/plain_answer.h"

#include <cstring>

#include "cli/batch_members.h"
#include "cli/plain_line.h"
#include "cli/reading_json.h"
#include "reading/date_reasons.h"
#include "reading/date_rules.h"
#include "reading/pair_rules.h"

namespace {

constexpr std::string_view kHead = "{\"line\":";
constexpr std::string_view kYou = ",\"you\":\"";
constexpr std::string_view kPartner = "\",\"partner\":\"";
constexpr std::string_view kEchoEnd = "\",";
constexpr std::string_view kEnd = "}\n";

constexpr std::size_t kEchoRoom = kHead.size() + LineNumber::kRoom + kYou.size() + kPartner.size() +
                                  2 * kPlainTextRoom + kEchoEnd.size();
static_assert(kEchoRoom + sizeof ResultFieldsSlot::text + kEnd.size() <= kPlainAnswerRoom);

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

// The line's number and both texts: digits and '/' stand in JSON as they are.
void PutHeadAndEcho(const LineNumber& number, const PlainLine& plain, char*& at) {
    Put(kHead, at);
    PutInRoom<LineNumber::kRoom>(number.Room(), number.Digits().size(), at);
    Put(kYou, at);
    PutInRoom<kPlainTextRoom>(plain.ownText.data(), plain.ownText.size(), at);
    Put(kPartner, at);
    PutInRoom<kPlainTextRoom>(plain.partnerText.data(), plain.partnerText.size(), at);
    Put(kEchoEnd, at);
}

EntryCheck Check(const long (&parts)[3], EntryCheck incorrect, BirthDate& date, YearRange years) {
    return CheckDateNumbers(parts[0], parts[1], parts[2], incorrect, &date, years);
}

// The error and the reason of the text the rules judge first, the own one. Kept apart from the
// readings' way through, which it would only lengthen.
[[gnu::noinline]] char* PutRejection(const PlainLine& plain, EntryCheck ownCheck,
                                     EntryCheck partnerCheck, YearRange years, char* at) {
    const bool own = ownCheck != EntryCheck::Accepted;
    const long(&parts)[3] = own ? plain.own : plain.partner;
    const std::string_view error = ErrorMemberFor(own ? ownCheck : partnerCheck, years);
    const std::string_view reason =
        ReasonMemberFor(DateNumbersFault(parts[0], parts[1], parts[2], years), years);
    if (error.size() + reason.size() + kEnd.size() > kPlainAnswerRoom - kEchoRoom) return nullptr;
    Put(error, at);
    Put(reason, at);
    Put(kEnd, at);
    return at;
}

}  // namespace

// Every call on the way to a reading is taken in, the engine's included, so that what one step
// gives the next stays in registers.
[[gnu::flatten]] PlainAnswer WritePlainAnswer(std::string_view line, std::size_t readable,
                                              const LineNumber& number, char* at, YearRange years) {
    PlainLine plain;
    if (!ReadPlainLine(line, readable, plain)) return {};
    BirthDate own, partner;
    const EntryCheck ownCheck = Check(plain.own, EntryCheck::OwnIncorrect, own, years);
    const EntryCheck partnerCheck =
        Check(plain.partner, EntryCheck::PartnerIncorrect, partner, years);
    PutHeadAndEcho(number, plain, at);
    if (ownCheck != EntryCheck::Accepted || partnerCheck != EntryCheck::Accepted)
        return {PutRejection(plain, ownCheck, partnerCheck, years, at), false};

    PairReading result;
    ApplyPairRules(DerivePersonSigns(own), DerivePersonSigns(partner), result);
    const ResultFieldsSlot& fields = WrittenResultFields(result);
    if (fields.size == 0) return {};
    PutInRoom<sizeof fields.text>(fields.text.data(), fields.size, at);
    Put(kEnd, at);
    return {at, true};
}
