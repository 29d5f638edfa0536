#pragma once
// One reading of two birthdates from the command line, in the form the options ask for.

#include "cli/options.h"

// Prints the reading (or the entry dialog's message on standard error) and writes the
// picture when asked; returns the exit status.
int RunSingleReading(const Options& options);
