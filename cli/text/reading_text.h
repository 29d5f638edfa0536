#pragma once
// A reading as a person reads it: the verdict, the score on its scale, the lunar years.

#include <string>

#include "reading/pair_rules.h"

std::string ReadingText(const PairReading& result);
