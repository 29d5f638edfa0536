#pragma once
// Writing a whole file so that it either appears complete or not at all: what a program saves
// for the user, a picture of a result.

#include <string>
#include <string_view>

// Writes `data` to `path`. A regular file there, or none, is replaced whole or not at all: the
// data goes to a temporary file in the same folder, which takes the replaced file's permissions
// (and its owner and group where that is allowed), is synced and renamed to `path`. The
// temporary file is hidden and named for `writer`, the program that writes (".writer-XXXXXX"),
// so that one left by a crash tells whose it is. A symbolic link is followed, and the file it
// leads to is replaced. Anything else that is not a folder, a device or a FIFO, is written in
// place, as a program writes to it. On failure `reason` says why and no temporary file is left
// behind.
bool WriteFileAtomically(const std::string& path, std::string_view data, std::string_view writer,
                         std::string& reason);
