#include "cli/streams/progress.h"

#include <unistd.h>

#include "io/write_all.h"

namespace {

// A run shorter than this shows nothing; a longer one is redrawn this often.
constexpr auto kFirstAfter = std::chrono::milliseconds(300);
constexpr auto kEvery = std::chrono::milliseconds(200);
constexpr std::string_view kClearLine = "\r\033[K";

// 1234567 as "1,234,567".
std::string Grouped(std::uint64_t n) {
    const std::string digits = std::to_string(n);
    std::string grouped;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0) grouped += ',';
        grouped += digits[i];
    }
    return grouped;
}

}  // namespace

Progress::Progress(int fd)
    : fd_(fd),
      active_(::isatty(fd) != 0),
      start_(std::chrono::steady_clock::now()),
      last_(start_) {}

Progress::~Progress() {
    Clear();
}

void Progress::Clear() {
    if (shown_) WriteAll(fd_, kClearLine);
    shown_ = false;
}

bool Progress::Due() {
    if (!active_) return false;
    const auto now = std::chrono::steady_clock::now();
    if (now - start_ < kFirstAfter || (shown_ && now - last_ < kEvery)) return false;
    last_ = now;
    return true;
}

void Progress::Count(std::uint64_t done, std::string_view what) {
    if (Due()) Draw(Grouped(done) + " " + std::string(what));
}

void Progress::Stage(std::string_view what) {
    if (!active_ || std::chrono::steady_clock::now() - start_ < kFirstAfter) return;
    last_ = std::chrono::steady_clock::now();
    Draw(std::string(what));
}

void Progress::Draw(const std::string& text) {
    shown_ = true;
    WriteAll(fd_, std::string(kClearLine) + "pairlore-cli: " + text);
}
