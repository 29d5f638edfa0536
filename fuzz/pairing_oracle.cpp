#include "pairing_oracle.h"

#include <algorithm>
#include <cstdint>
#include <set>
#include <utility>

namespace {

bool Better(const OraclePairingWorth& a, const OraclePairingWorth& b) {
    return a.total > b.total || (a.total == b.total && a.squareDays < b.squareDays);
}

OraclePairingWorth PairWorth(const OracleGroup& group, std::size_t a, std::size_t b) {
    const long long days = group.people[a].day - group.people[b].day;
    return {group.scores[a][b], days * days};
}

OraclePairingWorth operator+(const OraclePairingWorth& a, const OraclePairingWorth& b) {
    return {a.total + b.total, a.squareDays + b.squareDays};
}

void KeepBetter(std::optional<OraclePairingWorth>& best, const OraclePairingWorth& worth) {
    if (!best || Better(worth, *best)) best = worth;
}

using Mask = std::uint32_t;

Mask Bit(std::size_t place) {
    return Mask{1} << place;
}

// The pairs placed in their printed order: each must hold the earliest person not placed yet,
// or one of the same name and birthdate as they, and its other person may be any not placed of
// that person's name and birthdate; `placed` starts as the ways of placing the one left out.
bool PlacedInOrder(const OraclePairing& pairing, const std::vector<std::size_t>& kind,
                   std::set<Mask> placed) {
    const std::size_t n = kind.size();
    for (const auto& [first, second] : pairing.pairs) {
        std::set<Mask> next;
        for (const Mask mask : placed) {
            std::size_t m = 0;
            while (m < n && (mask & Bit(m)) != 0)
                ++m;
            if (m == n || (kind[m] != kind[first] && kind[m] != kind[second])) continue;
            const std::size_t partner = kind[m] == kind[first] ? kind[second] : kind[first];
            for (std::size_t j = m + 1; j < n; ++j) {
                if ((mask & Bit(j)) == 0 && kind[j] == partner) next.insert(mask | Bit(m) | Bit(j));
            }
        }
        placed = std::move(next);
    }
    return !placed.empty();
}

std::vector<std::size_t> Kinds(const OracleGroup& group) {
    std::vector<std::size_t> kind(group.people.size());
    for (std::size_t i = 0; i < kind.size(); ++i) {
        kind[i] = i;
        for (std::size_t j = 0; j < i; ++j) {
            if (group.people[j].name == group.people[i].name &&
                group.people[j].birthdate == group.people[i].birthdate) {
                kind[i] = j;
                break;
            }
        }
    }
    return kind;
}

}  // namespace

OraclePairingWorth OracleWorth(const OracleGroup& group, const OraclePairing& pairing) {
    OraclePairingWorth worth;
    for (const auto& [a, b] : pairing.pairs)
        worth = worth + PairWorth(group, a, b);
    return worth;
}

OraclePairingWorth OracleBestWorth(const OracleGroup& group) {
    // By the sets of people, smaller first: the best worth of pairing a set off whole, and of
    // pairing it off with one left out; its first person is left out or paired with another.
    const std::size_t n = group.people.size();
    const Mask everyone = Bit(n) - 1;
    std::vector<std::optional<OraclePairingWorth>> whole(everyone + 1);
    std::vector<std::optional<OraclePairingWorth>> oneOut(everyone + 1);
    whole[0] = OraclePairingWorth{};
    for (Mask set = 1; set <= everyone; ++set) {
        std::size_t i = 0;
        while ((set & Bit(i)) == 0)
            ++i;
        if (whole[set ^ Bit(i)]) KeepBetter(oneOut[set], *whole[set ^ Bit(i)]);
        for (std::size_t j = i + 1; j < n; ++j) {
            if ((set & Bit(j)) == 0) continue;
            const Mask rest = set ^ Bit(i) ^ Bit(j);
            const OraclePairingWorth pair = PairWorth(group, i, j);
            if (whole[rest]) KeepBetter(whole[set], *whole[rest] + pair);
            if (oneOut[rest]) KeepBetter(oneOut[set], *oneOut[rest] + pair);
        }
    }
    return *(n % 2 == 0 ? whole : oneOut)[everyone];
}

long long OracleTwiceUpperBound(const OracleGroup& group) {
    const std::size_t n = group.people.size();
    if (n < 2) return 0;
    long long sum = 0;
    int lowest = 3;
    for (std::size_t i = 0; i < n; ++i) {
        int best = -3;
        for (std::size_t j = 0; j < n; ++j) {
            if (j != i) best = std::max(best, group.scores[i][j]);
        }
        sum += best;
        lowest = std::min(lowest, best);
    }
    return n % 2 == 1 ? sum - lowest : sum;
}

bool OracleExchangeImproves(const OracleGroup& group, const OraclePairing& pairing) {
    const auto& pairs = pairing.pairs;
    for (std::size_t p = 0; p < pairs.size(); ++p) {
        const auto [a, b] = pairs[p];
        for (std::size_t q = p + 1; q < pairs.size(); ++q) {
            const auto [c, d] = pairs[q];
            const OraclePairingWorth now = PairWorth(group, a, b) + PairWorth(group, c, d);
            if (Better(PairWorth(group, a, c) + PairWorth(group, b, d), now) ||
                Better(PairWorth(group, a, d) + PairWorth(group, b, c), now))
                return true;
        }
        if (!pairing.leftOut) continue;
        const std::size_t out = *pairing.leftOut;
        const OraclePairingWorth now = PairWorth(group, a, b);
        if (Better(PairWorth(group, a, out), now) || Better(PairWorth(group, b, out), now))
            return true;
    }
    return false;
}

std::optional<bool> OracleInFileOrder(const OracleGroup& group, const OraclePairing& pairing) {
    const std::size_t n = group.people.size();
    const std::vector<std::size_t> kind = Kinds(group);
    bool alike = false;
    for (std::size_t i = 0; i < n; ++i)
        alike = alike || kind[i] != i;
    if (!alike) {
        // No one to take for another: each pair's earlier person comes after the last's.
        std::optional<std::size_t> last;
        for (const auto& [a, b] : pairing.pairs) {
            if (last && std::min(a, b) <= *last) return false;
            last = std::min(a, b);
        }
        return true;
    }
    if (n > kOracleBruteForcePeople) return std::nullopt;
    std::set<Mask> leftOut{0};
    if (pairing.leftOut) {
        leftOut.clear();
        for (std::size_t out = 0; out < n; ++out) {
            if (kind[out] == kind[*pairing.leftOut]) leftOut.insert(Bit(out));
        }
    }
    return PlacedInOrder(pairing, kind, std::move(leftOut));
}
