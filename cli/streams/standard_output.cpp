#include "cli/streams/standard_output.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "io/write_all.h"

namespace {

void ReportCannot(const char* action, std::string_view name, std::string_view reason) {
    std::fprintf(stderr, "pairlore-cli: cannot %s %.*s: %.*s\n", action,
                 static_cast<int>(name.size()), name.data(), static_cast<int>(reason.size()),
                 reason.data());
}

}  // namespace

bool WriteStandardOutput(std::string_view text) {
    if (WriteAll(STDOUT_FILENO, text)) return true;
    ReportCannotWrite(kStandardOutputName, std::strerror(errno));
    return false;
}

void ReportCannotRead(std::string_view name, std::string_view reason) {
    ReportCannot("read", name, reason);
}

void ReportCannotWrite(std::string_view name, std::string_view reason) {
    ReportCannot("write", name, reason);
}
