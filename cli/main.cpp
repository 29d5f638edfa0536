// pairlore-cli: readings from the command line. Only --png loads the picture module (and
// with it Qt); everything else is the plain engine.

#include <unistd.h>

#include <cstdio>
#include <string>

#include "cli/batch_stream.h"
#include "cli/help_text.h"
#include "cli/options.h"
#include "cli/single_reading.h"

namespace {

void Print(std::FILE* stream, std::string_view text) {
    std::fwrite(text.data(), 1, text.size(), stream);
}

int UsageError(const std::string& reason) {
    std::fprintf(stderr, "pairlore-cli: %s\n", reason.c_str());
    Print(stderr, kUsage);
    Print(stderr, kTryHelp);
    return 2;
}

int PrintAndExit(std::string_view text) {
    Print(stdout, text);
    return std::fflush(stdout) == 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    std::string error;
    if (!ParseOptions(argc, argv, options, error)) return UsageError(error);
    if (options.help) return PrintAndExit(std::string(kUsage) + "\n" + std::string(kHelp));
    if (options.version) return PrintAndExit(kVersion);
    if (options.batch) return RunBatch(STDIN_FILENO, STDOUT_FILENO, options.explain);
    return RunSingleReading(options);
}
