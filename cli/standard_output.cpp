#include "cli/standard_output.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "io/write_all.h"

bool WriteStandardOutput(std::string_view text) {
    if (WriteAll(STDOUT_FILENO, text)) return true;
    std::fprintf(stderr, "pairlore-cli: cannot write standard output: %s\n", std::strerror(errno));
    return false;
}
