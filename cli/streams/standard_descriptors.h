#pragma once
// Standard input, output and error that the program was started without.

// Opens /dev/null on each of descriptors 0, 1 and 2 that is closed, so that nothing the program
// opens later (a file, the toolkit's own descriptors) takes its number. Each is opened the other
// way round from its use, so that reading standard input or writing standard output still fails
// with "Bad file descriptor", as it would have while closed.
void OccupyClosedStandardDescriptors();
