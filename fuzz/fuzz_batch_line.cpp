// Any bytes as the input of pairlore-cli --batch, read whole (in plain mode from a
// descriptor, as the program reads standard input) and again fed to the streaming reader in
// chunks cut where the input says. After the input's last 0xFF byte, each byte is the length
// of the next chunk of the text before it, over and over (1 is a byte at a time, 0 an empty
// chunk); without a 0xFF, the text's own bytes modulo 41 are. Both runs must give the same
// output, one line per input line, each the answer the batch judge expects, in both plain
// and explain modes. An input that begins with 0xFE is read in the wide range 1901-2099 (the
// rest of it as above), any other in the default years: one range for each input, since the
// batch keeps its partner ranks for the range it read last.

#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "batch_judge.h"
#include "cli/batch/batch_stream.h"
#include "fuzz_check.h"
#include "reading/year_range.h"

namespace {

struct Range {
    YearRange engine;
    OracleYears judge;
};

constexpr Range kDefaultRange = {kDefaultYears, kOracleDefaultYears};
constexpr Range kWideRange = {kWideYears, kOracleWideYears};
constexpr char kWideMark = '\xfe';

// Files in memory for the batch's input and output, emptied before each run.
int MemoryFile(const char* name) {
    const int fd = ::memfd_create(name, MFD_CLOEXEC);
    FUZZ_CHECK(fd >= 0);
    return fd;
}

int InputFd() {
    static const int fd = MemoryFile("batch input");
    return fd;
}

int OutputFd() {
    static const int fd = MemoryFile("batch output");
    return fd;
}

int Emptied(int fd) {
    FUZZ_CHECK(::ftruncate(fd, 0) == 0);
    FUZZ_CHECK(::lseek(fd, 0, SEEK_SET) == 0);
    return fd;
}

std::string ReadBack(int fd) {
    struct stat info {};
    FUZZ_CHECK(::fstat(fd, &info) == 0);
    std::string contents(static_cast<std::size_t>(info.st_size), '\0');
    std::size_t done = 0;
    while (done < contents.size()) {
        const ssize_t n =
            ::pread(fd, contents.data() + done, contents.size() - done, static_cast<off_t>(done));
        FUZZ_CHECK(n > 0);
        done += static_cast<std::size_t>(n);
    }
    return contents;
}

struct Run {
    std::string output;
    bool allValid = false;
};

// The text as standard input: status 0 exactly when every line was a valid reading.
Run FromDescriptor(std::string_view text, bool explain, YearRange years) {
    const int in = Emptied(InputFd());
    for (std::size_t done = 0; done < text.size();) {
        const ssize_t n =
            ::pwrite(in, text.data() + done, text.size() - done, static_cast<off_t>(done));
        FUZZ_CHECK(n > 0);
        done += static_cast<std::size_t>(n);
    }
    const int out = Emptied(OutputFd());
    const int status = RunBatch(in, "standard input", out, {explain, false, false, years});
    FUZZ_CHECK(status == 0 || status == 1);
    return {ReadBack(out), status == 0};
}

// Chunk lengths taken in turn, again and again; zero lengths feed empty chunks.
Run Stream(std::string_view text, bool explain, YearRange years,
           const std::vector<std::size_t>& lengths) {
    const int fd = Emptied(OutputFd());
    BatchStream stream(fd, {explain, false, false, years});
    for (std::size_t i = 0; !text.empty(); ++i) {
        const std::size_t n = std::min(lengths[i % lengths.size()], text.size());
        FUZZ_CHECK(stream.Feed(text.substr(0, n)));
        text.remove_prefix(n);
    }
    FUZZ_CHECK(stream.Finish());
    return {ReadBack(fd), stream.AllValid()};
}

// Each input line against its output line: as many of them, in order, nothing left over.
void Judge(std::string_view text, bool explain, OracleYears years, const Run& run) {
    std::string_view out = run.output;
    std::uint64_t lineNumber = 0;
    bool allValid = true;
    while (!text.empty()) {
        const auto end = text.find('\n');
        const std::string_view line = text.substr(0, end);
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        const auto outEnd = out.find('\n');
        FUZZ_CHECK(outEnd != std::string_view::npos);
        allValid &= JudgeBatchLine(line, ++lineNumber, explain, out.substr(0, outEnd), years);
        out.remove_prefix(outEnd + 1);
    }
    FUZZ_CHECK(out.empty());
    FUZZ_CHECK(run.allValid == allValid);
}

std::vector<std::size_t> CutLengths(std::string_view cuts, std::string_view text, bool given) {
    std::vector<std::size_t> lengths;
    for (const char c : given ? cuts : text) {
        const auto byte = static_cast<unsigned char>(c);
        lengths.push_back(given ? byte : byte % 41);
    }
    // Some chunk must take text, or the stream would never end.
    if (std::all_of(lengths.begin(), lengths.end(), [](std::size_t n) { return n == 0; }))
        lengths.push_back(text.size());
    return lengths;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view input(reinterpret_cast<const char*>(data), size);
    const bool wide = !input.empty() && input.front() == kWideMark;
    if (wide) input.remove_prefix(1);
    const Range& range = wide ? kWideRange : kDefaultRange;
    const auto mark = input.rfind('\xff');
    const bool given = mark != std::string_view::npos;
    const std::string_view text = given ? input.substr(0, mark) : input;
    const std::string_view cuts = given ? input.substr(mark + 1) : std::string_view();
    const std::vector<std::size_t> lengths = CutLengths(cuts, text, given);

    const YearRange years = range.engine;
    for (const bool explain : {false, true}) {
        // The descriptor reader once; its million-byte buffer is costly under the sanitizers.
        const Run whole = explain ? Stream(text, explain, years, {text.size()})
                                  : FromDescriptor(text, explain, years);
        Judge(text, explain, range.judge, whole);
        const Run cut = Stream(text, explain, years, lengths);
        FUZZ_CHECK(cut.output == whole.output);
        FUZZ_CHECK(cut.allValid == whole.allValid);
    }
    return 0;
}
