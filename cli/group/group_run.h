#pragma once
// --group: the people of a file, read together.

#include "cli/options/options.h"

// Reads options.groupFile and writes what options ask of the group. Returns 0 when every line
// was a person, 1 when any was not or when reading, writing or painting failed.
int RunGroup(const Options& options);
