// Any bytes as a group's file for pairlore-cli --group --json, its first byte choosing what is
// asked: the low two bits each person's best matches (--top 1 to 8 by the next three bits, and
// as text without --json by the high bit), --summary, --min-score (-3 to 3 by the next three
// bits) or --matrix, which with the high bit is --pairs instead (and by the lowest of the three
// bits its text too); the bit after the three --years=1901-2099, the one after that --header.
// The program's output and status against the group judge's reading of the file and its brute
// force over all pairs, or with --pairs over all pairings of a small group.

#include <fcntl.h>
#include <sanitizer/common_interface_defs.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "cli/group/group_run.h"
#include "cli/options/options.h"
#include "fuzz_check.h"
#include "group_oracle.h"
#include "group_output_oracle.h"

namespace {

int MemoryFile(const char* name) {
    const int fd = ::memfd_create(name, MFD_CLOEXEC);
    FUZZ_CHECK(fd >= 0);
    return fd;
}

void Refill(int fd, std::string_view text) {
    FUZZ_CHECK(::ftruncate(fd, 0) == 0);
    for (std::size_t done = 0; done < text.size();) {
        const ssize_t n =
            ::pwrite(fd, text.data() + done, text.size() - done, static_cast<off_t>(done));
        FUZZ_CHECK(n > 0);
        done += static_cast<std::size_t>(n);
    }
}

std::string Contents(int fd) {
    struct stat info {};
    FUZZ_CHECK(::fstat(fd, &info) == 0);
    std::string contents(static_cast<std::size_t>(info.st_size), '\0');
    FUZZ_CHECK(::pread(fd, contents.data(), contents.size(), 0) ==
               static_cast<ssize_t>(contents.size()));
    return contents;
}

// Standard output into a file in memory and standard error to nowhere while the group runs;
// the sanitizers report on the standard error the fuzzer was started with.
struct Redirection {
    int input = MemoryFile("group file");
    int output = MemoryFile("group output");
    int quiet = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
    int savedOutput = ::fcntl(STDOUT_FILENO, F_DUPFD_CLOEXEC, 3);
    int savedError = ::fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 3);

    Redirection() {
        FUZZ_CHECK(quiet >= 0 && savedOutput >= 0 && savedError >= 0);
        __sanitizer_set_report_fd(reinterpret_cast<void*>(static_cast<std::intptr_t>(savedError)));
    }
};

int RunQuietly(const Options& options, const Redirection& r) {
    FUZZ_CHECK(::ftruncate(r.output, 0) == 0 && ::lseek(r.output, 0, SEEK_SET) == 0);
    FUZZ_CHECK(::dup2(r.output, STDOUT_FILENO) == STDOUT_FILENO);
    FUZZ_CHECK(::dup2(r.quiet, STDERR_FILENO) == STDERR_FILENO);
    const int status = RunGroup(options);
    FUZZ_CHECK(::dup2(r.savedOutput, STDOUT_FILENO) == STDOUT_FILENO);
    FUZZ_CHECK(::dup2(r.savedError, STDERR_FILENO) == STDERR_FILENO);
    return status;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    static const Redirection redirection;
    const unsigned choice = data[0];
    const std::string_view file(reinterpret_cast<const char*>(data) + 1, size - 1);
    const bool wide = (choice & 0x20U) != 0;

    Options options;
    options.group = true;
    options.json = true;
    options.header = (choice & 0x40U) != 0;
    options.years = wide ? kWideYears : kDefaultYears;
    options.groupFile = "/proc/self/fd/" + std::to_string(redirection.input);
    GroupAsked asked;
    const unsigned parameter = (choice >> 2) & 7U;
    switch (choice & 3U) {
        case 0:
            asked.mode = GroupAsked::Mode::Matches;
            asked.top = options.top = parameter + 1;
            asked.text = (choice & 0x80U) != 0;
            options.json = !asked.text;
            break;
        case 1:
            asked.mode = GroupAsked::Mode::Summary;
            options.summary = true;
            break;
        case 2:
            asked.mode = GroupAsked::Mode::MinScore;
            asked.minScore = static_cast<int>(parameter % 7) - 3;
            options.minScore = asked.minScore;
            break;
        default:
            if ((choice & 0x80U) != 0) {
                asked.mode = GroupAsked::Mode::Pairs;
                options.pairs = true;
            } else {
                asked.mode = GroupAsked::Mode::Matrix;
                options.matrix = true;
            }
            break;
    }
    Refill(redirection.input, file);
    const int status = RunQuietly(options, redirection);
    const std::string output = Contents(redirection.output);
    const OracleGroup group =
        OracleReadGroup(file, options.header, wide ? kOracleWideYears : kOracleDefaultYears);
    JudgeGroupOutput(group, asked, output, status);
    if (options.pairs && (parameter & 1U) != 0) {
        // The text of the same pairs: the pairing depends on the group alone.
        options.json = false;
        FUZZ_CHECK(RunQuietly(options, redirection) == status);
        JudgePairsText(group, output, Contents(redirection.output));
    }
    return 0;
}
