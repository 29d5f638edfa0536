#pragma once
// Paths that name an open descriptor rather than a file: /dev/stdout, /dev/fd/N,
// /proc/self/fd/N and links to them.

#include <string>

// Whether `path` is one of the kernel's own entries in /proc, which no file can replace. Its
// links, as /proc/self/fd/N, have a text that is no path to follow: they lead to the open file
// itself, deleted or not, pipe or terminal.
bool IsProcEntry(const std::string& path);

// The descriptor of this process that the kernel's link `path` stands for (/proc/self/fd/N,
// and /dev/fd/N through it): N, when it is open here on the very file the link leads to; else
// -1.
int OwnDescriptorNamedBy(const std::string& path);
