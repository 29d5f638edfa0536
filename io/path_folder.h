#pragma once
// The folder part of a path, as the kernel reads it.

#include <string>

// "a/b" gives "a", "/b" gives "/", and "b" gives ".".
std::string FolderOf(const std::string& path);
