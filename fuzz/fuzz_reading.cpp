// Two typed birthdates, split at the input's first 0xFF byte: a whole reading gives either
// the entry dialog's message for the first rule that fails, or a score and verdict that do
// not change when the two dates are exchanged and that the main window's reading, which
// parses the two 40-character buffers, also gives.

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "reading/birth_date.h"
#include "reading/pair_rules.h"
#include "reading/person_signs.h"

#include "fuzz_check.h"
#include "reading/date_rules.h"
#include "reading/full_reading.h"

namespace {

struct Message {
    EntryCheck check;
    std::string_view text;
};

constexpr std::array<Message, 5> kMessages = {{
    {EntryCheck::Accepted, ""},
    {EntryCheck::BothFieldsRequired, "Both fields must be filled in"},
    {EntryCheck::OwnIncorrect, "Your Birthdate Entry is incorrect"},
    {EntryCheck::PartnerIncorrect, "His/Her Birthdate Entry is incorrect"},
    {EntryCheck::YearOutOfRange, "Specify a date that falls between the years 1901 and 1999"},
}};

std::string_view MessageFor(EntryCheck check) {
    const auto* found = std::find_if(kMessages.begin(), kMessages.end(),
                                     [&](const Message& m) { return m.check == check; });
    FUZZ_CHECK(found != kMessages.end());
    return found->text;
}

// Empty fields first, then the own date completely, then the partner's.
EntryCheck FirstFailure(std::string_view own, std::string_view partner) {
    if (own.empty() || partner.empty()) return EntryCheck::BothFieldsRequired;
    const EntryCheck ownCheck = CheckBirthdate(own, EntryCheck::OwnIncorrect);
    if (ownCheck != EntryCheck::Accepted) return ownCheck;
    return CheckBirthdate(partner, EntryCheck::PartnerIncorrect);
}

bool IsYearMatch(char c) {
    return c == 'c' || c == 'i' || c == '\0';
}

// As the main window reads the buffers its entry dialog filled: accepted texts fit with a NUL.
PersonSigns SignsFromBuffer(std::string_view text) {
    FUZZ_CHECK(text.size() < kBirthdateBufferSize);
    BirthdateBuffer buffer{};
    std::copy(text.begin(), text.end(), buffer);
    return DerivePersonSigns(ParseBirthdate(buffer));
}

void CheckSameAsFromBuffers(const FullReading& reading, std::string_view own,
                            std::string_view partner) {
    const PersonSigns person1 = SignsFromBuffer(own);
    const PersonSigns person2 = SignsFromBuffer(partner);
    FUZZ_CHECK(person1 == reading.person1);
    FUZZ_CHECK(person2 == reading.person2);
    PairReading result;
    ApplyPairRules(person1, person2, result);
    FUZZ_CHECK(result.Score == reading.result.Score);
    FUZZ_CHECK(result.YearMatch == reading.result.YearMatch);
}

void CheckAccepted(const FullReading& reading, std::string_view own, std::string_view partner) {
    FUZZ_CHECK(reading.result.Score >= -3 && reading.result.Score <= 3);
    FUZZ_CHECK(IsYearMatch(reading.result.YearMatch));
    CheckSameAsFromBuffers(reading, own, partner);
    const FullReading exchanged = ReadBirthdates(partner, own);
    FUZZ_CHECK(exchanged.check == EntryCheck::Accepted);
    FUZZ_CHECK(exchanged.result.Score == reading.result.Score);
    FUZZ_CHECK(exchanged.result.YearMatch == reading.result.YearMatch);
    FUZZ_CHECK(exchanged.person1 == reading.person2);
    FUZZ_CHECK(exchanged.person2 == reading.person1);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const auto split = input.find('\xff');
    const std::string_view own = input.substr(0, split);
    const std::string_view partner =
        split == std::string_view::npos ? std::string_view() : input.substr(split + 1);

    const FullReading reading = ReadBirthdates(own, partner);
    FUZZ_CHECK(reading.check == FirstFailure(own, partner));
    FUZZ_CHECK(EntryMessage(reading.check) == MessageFor(reading.check));
    if (reading.check == EntryCheck::Accepted) CheckAccepted(reading, own, partner);
    return 0;
}
