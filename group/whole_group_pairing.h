#pragma once
// Everyone of a group of any size paired, as both programs pair a whole group: the pairing
// proved the best up to kLargestPairedGroup people (PairGroup), and beyond it the pairing of
// their kinds, with its upper bound (PairLargeGroup).

#include <cstdint>
#include <span>

#include "group/group_index.h"
#include "group/group_pairing.h"

GroupPairing PairWholeGroup(const GroupIndex& group, std::span<const std::uint32_t> precedence);
