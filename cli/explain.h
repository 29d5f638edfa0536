#pragma once
// The worked reading: every intermediate value, and how the score ranks among all partners.

#include <string>

#include "cli/rank.h"
#include "reading/full_reading.h"

// JSON members (without braces) for both persons, every rule's value and the rank.
void AppendExplainFields(const FullReading& reading, const ScoreRank& rank, std::string& out);

// The same as a small table for people to read.
std::string ExplainText(const FullReading& reading, const ScoreRank& rank);

// "+1", "0", "-2".
std::string Signed(int value);

// A share as a percentage with one decimal, "45.2%".
std::string Percent(std::uint32_t part, std::uint32_t whole);
