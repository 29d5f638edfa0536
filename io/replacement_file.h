#pragma once
// Putting a complete new file in the place of a regular one, or where there is none yet.

#include <sys/stat.h>

#include <string>
#include <string_view>

// Writes `data` to a new file in the folder of `target`, which has no name until it is complete
// and synced, and then takes the name `target` in one step. The new file takes the permissions,
// owner and group of the file it replaces (`replaced`, null when there is none); where it could
// not keep the owner and group, or the folder does not let a new file in, nothing is replaced
// and `reason` says so. Where the file system cannot make a file without a name, it is written
// under a hidden name made for `writer` (".writer-XXXXXX") and renamed. While a name is given to
// a file that is not yet in place, the signals that end the program wait (HeldSignals), so that
// none is ever left behind.
bool ReplaceWhole(const std::string& target, std::string_view data, std::string_view writer,
                  const struct stat* replaced, std::string& reason);
