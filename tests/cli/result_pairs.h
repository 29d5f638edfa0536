#pragma once
// Pairs of birthdates for the tests, found by the engine: one for each result that occurs.

#include <map>
#include <string>
#include <utility>

// Keyed by (score, YearMatch); every score appears, with each lunar-year verdict it can have.
std::map<std::pair<int, char>, std::pair<std::string, std::string>> OnePairForEachResult();
