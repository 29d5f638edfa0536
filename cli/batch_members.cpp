#include "cli/batch_members.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "cli/batch.h"
#include "cli/birthdate_text.h"
#include "cli/reading_json.h"

// The "error" member for each entry message of the range in use, written once rather than for
// each rejected line.
std::string_view ErrorMemberFor(EntryCheck check, YearRange years) {
    static constexpr std::array<EntryCheck, 4> kRejections = {
        EntryCheck::BothFieldsRequired, EntryCheck::OwnIncorrect, EntryCheck::PartnerIncorrect,
        EntryCheck::YearOutOfRange};
    static std::array<std::string, kRejections.size()> members;
    static std::optional<YearRange> writtenFor;
    if (writtenFor != years) {
        for (std::size_t i = 0; i < kRejections.size(); ++i) {
            members[i].clear();
            AppendErrorField(EntryMessage(kRejections[i], years), members[i]);
        }
        writtenFor = years;
    }
    const auto* const at = std::find(kRejections.begin(), kRejections.end(), check);
    if (at == kRejections.end()) return {};
    return members[static_cast<std::size_t>(at - kRejections.begin())];
}

// The same for a line that is not two fields.
std::string_view NotTwoFieldsMember() {
    static const std::string member = [] {
        std::string written;
        AppendErrorField(kMissingCommaMessage, written);
        return written;
    }();
    return member;
}

// The "reason" member for each fault met, in the range in use, written once: the lines of a
// batch break few rules between them. Past kMostFaults kept, the rest are written each time.
std::string_view ReasonMemberFor(const DateFault& fault, YearRange years) {
    constexpr std::size_t kMostFaults = 4096;
    static std::unordered_map<std::uint64_t, std::string> members;
    static std::optional<YearRange> writtenFor;
    static std::string unkept;
    if (writtenFor != years) {
        members.clear();
        writtenFor = years;
    }
    // A part's number is read from digits alone and saturates, so it fits beside the rest.
    const std::uint64_t key = static_cast<std::uint64_t>(fault.rule) |
                              std::uint64_t{static_cast<unsigned char>(fault.character)} << 8 |
                              static_cast<std::uint64_t>(fault.number) << 16;
    if (const auto kept = members.find(key); kept != members.end()) return kept->second;
    std::string member;
    AppendReasonField(CommandLineReason(fault, years), member);
    if (members.size() >= kMostFaults) return unkept = std::move(member);
    return members.emplace(key, std::move(member)).first->second;
}

// The same for the reasons a line is not two fields, which are few and fixed.
std::string_view ReasonMemberFor(std::string_view reason) {
    static std::vector<std::pair<std::string, std::string>> members;
    for (const auto& [kept, member] : members) {
        if (kept == reason) return member;
    }
    std::string member;
    AppendReasonField(reason, member);
    return members.emplace_back(reason, std::move(member)).second;
}
