#pragma once
// A group paired off as --pairs promises, worked out apart from the program: the highest total
// of the pairs' scores, and of the pairings that reach it the least sum of the squares of the
// days between partners' birthdates; by brute force over every pairing of a small group, and
// for any group what no better pairing can get past: the upper bound and an exchange of
// partners.

#include <cstddef>
#include <optional>
#include <utility>
#include <vector>

#include "group_oracle.h"

// Up to this many people every pairing is weighed, by the 1024 sets of people at most.
inline constexpr std::size_t kOracleBruteForcePeople = 10;

struct OraclePairing {
    std::vector<std::pair<std::size_t, std::size_t>> pairs;  // by the people's places
    std::optional<std::size_t> leftOut;
};

struct OraclePairingWorth {
    long long total = 0;
    long long squareDays = 0;
};

OraclePairingWorth OracleWorth(const OracleGroup& group, const OraclePairing& pairing);

// The best worth any pairing of the group reaches, trying them all: the highest total, then the
// least squareDays. Only for up to kOracleBruteForcePeople people.
OraclePairingWorth OracleBestWorth(const OracleGroup& group);

// Twice the most any pairing totals: each person's best score with anyone else summed, less the
// lowest of them for the one left out of an odd count.
long long OracleTwiceUpperBound(const OracleGroup& group);

// Whether two pairs, or a pair and the one left out, could exchange people for a better worth.
bool OracleExchangeImproves(const OracleGroup& group, const OraclePairing& pairing);

// Whether the pairs come in the order of the file by the earlier of their two people, people of
// the same name and birthdate being taken for each other in whatever way puts them in order.
// It searches over those ways, so that past kOracleBruteForcePeople it tells only for a group
// where no two people share both name and birthdate: nothing for a larger one.
std::optional<bool> OracleInFileOrder(const OracleGroup& group, const OraclePairing& pairing);
