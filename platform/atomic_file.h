#pragma once
// Writing a whole file so that it either appears complete or not at all: what the program saves
// for the user, a picture of a result.

#include <string>
#include <string_view>

// Writes `data` to a temporary file in the same folder, syncs it and renames it to `path`.
// On failure nothing is left behind and `reason` says why.
bool WriteFileAtomically(const std::string& path, std::string_view data, std::string& reason);
