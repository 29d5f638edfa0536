#pragma once
// One reading of two birthdates from the command line, in the form the options ask for.

#include "cli/options/options.h"

// Prints the reading and writes the picture when asked; a rejected birthdate draws the entry
// dialog's message on standard error, and with --json as {"error":...} on standard output too.
// Returns the exit status.
int RunSingleReading(const Options& options);
