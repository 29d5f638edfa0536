#pragma once
// How a reading's score ranks among all partners of a range, counted plainly: the own person's
// reading with every partner date of the range, by the judges' own rules.

#include "date_oracle.h"
#include "reading_oracle.h"

struct OracleRank {
    long long partners = 0;  // every date of the range
    long long lower = 0;     // partners whose score with the own person is lower
    long long same = 0;      // and those whose score is the same
};

// The rank of `reading`'s score among the readings of its person1 with each partner date.
OracleRank OracleRankOf(const OracleReading& reading, OracleYears years);
