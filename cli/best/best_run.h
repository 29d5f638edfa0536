#pragma once
// --best: the partner birthdates that give the highest score with one date.

#include "cli/options/options.h"

// Writes the list for options.bestDate, as text or JSON; the status as for one reading.
int RunBest(const Options& options);
