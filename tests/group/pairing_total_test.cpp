// The line under a pairing, as the manual words it, for exact pairings and pairings by kinds.

#include "group/pairing_total.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>

namespace {

GroupPairing Pairing(std::size_t pairs, std::int64_t total, std::optional<std::int64_t> bound,
                     bool proved) {
    GroupPairing pairing;
    pairing.pairs.resize(pairs);
    pairing.total = total;
    pairing.upperBound = bound;
    pairing.provedBest = proved;
    return pairing;
}

TEST(PairingTotal, SaysTheTotalAndHowFarBelowTheBoundItIs) {
    const struct {
        GroupPairing pairing;
        std::string text;
    } cases[] = {
        {Pairing(0, 0, std::nullopt, true), "total: 0 over 0 pairs"},
        {Pairing(1, -3, std::nullopt, true), "total: -3 over 1 pair"},
        {Pairing(5000, 17414, std::nullopt, true), "total: +17414 over 5000 pairs"},
        // Past what 32 bits hold.
        {Pairing(2, 3000000000, std::nullopt, true), "total: +3000000000 over 2 pairs"},
        {Pairing(6000, 9000, 9003, true),
         "total: +9000 over 6000 pairs, 3 below the upper bound +9003, proved the best"},
        {Pairing(6000, 9000, 9003, false),
         "total: +9000 over 6000 pairs, 3 below the upper bound +9003"},
        {Pairing(6000, -5, 0, false), "total: -5 over 6000 pairs, 5 below the upper bound 0"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(PairingTotalText(c.pairing), c.text);
    }
}

}  // namespace
