// The yardstick for --batch: reads lines the same way and writes one line of a reading's
// size for each, doing no reading at all: the line's number, the line itself as the answer
// gives its two texts back, and a reading's members.

#include <unistd.h>

#include <charconv>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>

#include "io/write_all.h"

namespace {

constexpr std::size_t kReadSize = 1 << 20;
constexpr std::size_t kFlushAt = 1 << 19;
constexpr std::string_view kEchoHead = R"(,"you":")";
constexpr std::string_view kTail = R"(,"score":0,"year_match":null,"verdict":["Average"]})"
                                   "\n";

void AppendLine(std::uint64_t number, std::string_view line, std::string& out) {
    char head[32] = "{\"line\":";
    const auto end = std::to_chars(head + 8, head + sizeof head, number).ptr;
    out.append(head, end);
    out += kEchoHead;
    out += line;
    out += '"';
    out += kTail;
}

}  // namespace

int main() {
    const auto buffer = std::make_unique<char[]>(kReadSize);
    std::string out;
    out.reserve(kFlushAt + kReadSize / 8);
    std::uint64_t lines = 0;
    bool open = false;  // a line goes on from the previous read
    for (;;) {
        const ssize_t n = ::read(STDIN_FILENO, buffer.get(), kReadSize);
        if (n <= 0) break;
        const char* p = buffer.get();
        const char* end = p + n;
        while (const void* nl = std::memchr(p, '\n', static_cast<std::size_t>(end - p))) {
            const auto* const lineEnd = static_cast<const char*>(nl);
            AppendLine(++lines, {p, static_cast<std::size_t>(lineEnd - p)}, out);
            p = lineEnd + 1;
            if (out.size() >= kFlushAt) {
                if (!WriteAll(STDOUT_FILENO, out)) return 1;
                out.clear();
            }
        }
        open = p != end;
    }
    if (open) AppendLine(++lines, {}, out);
    return WriteAll(STDOUT_FILENO, out) ? 0 : 1;
}
