#pragma once
// --batch: standard input to standard output, one JSON object per line, in order.

// Reads `inFd` to its end and writes one object per line to `outFd`; a last line without
// '\n' counts, an empty input gives nothing. Returns 0 when every line was a valid reading,
// 1 when any was not or when reading or writing failed (reported on standard error).
int RunBatch(int inFd, int outFd, bool explain);
