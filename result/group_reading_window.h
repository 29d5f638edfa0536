#pragma once
// Group Reading...: a file of people asked for, read with a progress window that Cancel stops,
// and a window of what the group's reading finds: each person's best match, as `pairlore-cli
// --group --top 1` lists them, everyone paired off as `--pairs` pairs them, and the lines that
// were not read; the lists can be saved as CSV. The window comes once the best matches are
// known, and the pairing, which takes seconds for ten thousand people, is worked out behind it.

#include <string>

#include "platform/windows_types.h"
#include "reading/year_range.h"

// The whole of it, from the open dialog on, for a group in `years`, owned by `owner`.
void RunGroupReading(HWND owner, YearRange years);

// The same from a file already chosen.
void ReadGroupFile(HWND owner, const std::string& path, YearRange years);
