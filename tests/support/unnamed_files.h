#pragma once
// A process whose file systems cannot make files without a name, as some cannot (O_TMPFILE
// unknown to them): for the tests of what a writer does there.

// From here on, in this process and the programs it starts, every open with O_TMPFILE fails
// with EOPNOTSUPP, as on such a file system. False when the kernel refuses the filter.
bool RefuseUnnamedFiles();
