#include "cli/batch/batch_members.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>

#include "cli/batch/batch.h"
#include "cli/text/birthdate_text.h"
#include "cli/text/reading_json.h"

namespace {

BatchMember ErrorMember(std::string_view message) {
    std::string written;
    AppendErrorField(message, written);
    return BatchMember(std::move(written));
}

BatchMember ReasonMember(std::string_view reason) {
    std::string written;
    AppendReasonField(reason, written);
    return BatchMember(std::move(written));
}

}  // namespace

const BatchMember& ErrorMemberFor(EntryCheck check, YearRange years) {
    static constexpr std::array<EntryCheck, 5> kChecks = {
        EntryCheck::Accepted, EntryCheck::BothFieldsRequired, EntryCheck::OwnIncorrect,
        EntryCheck::PartnerIncorrect, EntryCheck::YearOutOfRange};
    static std::array<BatchMember, kChecks.size()> members;
    static std::optional<YearRange> writtenFor;
    if (writtenFor != years) {
        for (std::size_t i = 1; i < kChecks.size(); ++i)
            members[i] = ErrorMember(EntryMessage(kChecks[i], years));
        writtenFor = years;
    }
    const auto* const at = std::find(kChecks.begin(), kChecks.end(), check);
    return members[at == kChecks.end() ? 0 : static_cast<std::size_t>(at - kChecks.begin())];
}

const BatchMember& NotTwoFieldsMember() {
    static const BatchMember member = ErrorMember(kMissingCommaMessage);
    return member;
}

// The lines of a batch break few rules between them. Past kMostFaults kept, the rest are written
// each time.
const BatchMember& ReasonMemberFor(const DateFault& fault, YearRange years) {
    constexpr std::size_t kMostFaults = 4096;
    static std::unordered_map<std::uint64_t, BatchMember> members;
    static std::optional<YearRange> writtenFor;
    static BatchMember unkept;
    if (writtenFor != years) {
        members.clear();
        writtenFor = years;
    }
    // A part's number is read from digits alone and saturates, so it fits beside the rest.
    const std::uint64_t key = static_cast<std::uint64_t>(fault.rule) |
                              std::uint64_t{static_cast<unsigned char>(fault.character)} << 8 |
                              static_cast<std::uint64_t>(fault.number) << 16;
    if (const auto kept = members.find(key); kept != members.end()) return kept->second;
    BatchMember member = ReasonMember(CommandLineReason(fault, years));
    if (members.size() >= kMostFaults) return unkept = std::move(member);
    return members.emplace(key, std::move(member)).first->second;
}

// The reasons a line is not two fields are few and fixed.
const BatchMember& ReasonMemberFor(std::string_view reason) {
    static std::vector<std::pair<std::string, BatchMember>> members;
    for (const auto& [kept, member] : members) {
        if (kept == reason) return member;
    }
    return members.emplace_back(reason, ReasonMember(reason)).second;
}
