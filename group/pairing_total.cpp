#include "group/pairing_total.h"

#include <cstdint>

namespace {

// A total as a score is written, "+5", "0", "-3"; a total may be more than an int holds.
std::string SignedTotal(std::int64_t total) {
    std::string text = total > 0 ? "+" : "";
    text += std::to_string(total);
    return text;
}

}  // namespace

std::string PairingTotalText(const GroupPairing& pairing) {
    const std::size_t pairs = pairing.pairs.size();
    std::string text = "total: " + SignedTotal(pairing.total) + " over " + std::to_string(pairs) +
                       (pairs == 1 ? " pair" : " pairs");
    if (pairing.upperBound) {
        text += ", " + std::to_string(*pairing.upperBound - pairing.total) +
                " below the upper bound " + SignedTotal(*pairing.upperBound);
        if (pairing.provedBest) text += ", proved the best";
    }
    return text;
}
