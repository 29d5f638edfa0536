#include "group/whole_group_pairing.h"

#include "group/kind_pairing.h"

GroupPairing PairWholeGroup(const GroupIndex& group, std::span<const std::uint32_t> precedence) {
    if (group.PersonCount() > kLargestPairedGroup) return PairLargeGroup(group, precedence);
    return PairGroup(group, precedence);
}
