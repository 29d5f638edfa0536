// A write interrupted by a signal at any moment leaves the file as it was or complete, and
// nothing beside it: on file systems that make files without a name and on those that cannot.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <iterator>
#include <random>
#include <string>
#include <thread>

#include "io/atomic_file.h"
#include "tests/support/run_program.h"
#include "tests/support/unnamed_files.h"

namespace {

constexpr std::string_view kWriter = "io-test";
constexpr std::size_t kSize = 64 * 1024;
constexpr int kRunsEach = 12;

// A child that replaces `folder/picture.png` over and over, each time with kSize bytes of one
// letter, while a second thread idles, so that a signal sent to the process may land in either
// (as in the desktop program, whose toolkit runs threads of its own). It says "r" on `ready`
// once the file is there.
pid_t StartWriter(const std::string& folder, bool unnamedFiles, int ready) {
    const pid_t child = fork();
    if (child != 0) return child;
    if (!unnamedFiles && !RefuseUnnamedFiles()) _exit(3);
    std::thread([] {
        for (;;)
            pause();
    }).detach();
    const std::string path = folder + "/picture.png";
    std::string reason;
    for (unsigned i = 0;; ++i) {
        if (!WriteFileAtomically(path, std::string(kSize, static_cast<char>('a' + i % 26)), kWriter,
                                 reason)) {
            _exit(4);
        }
        if (i == 0 && (write(ready, "r", 1) != 1 || close(ready) != 0)) _exit(5);
    }
}

bool IsOneWholeVersion(const std::string& data) {
    return data.size() == kSize && data.find_first_not_of(data[0]) == std::string::npos;
}

struct Interrupted {
    int leftovers = 0;  // files beside the picture, summed over the runs
    int damaged = 0;    // runs after which the picture was not one whole version
    int unended = 0;    // runs after which the writer had not ended by the signal
};

Interrupted InterruptWriters(bool unnamedFiles, int signal, std::mt19937& random) {
    Interrupted seen;
    std::uniform_int_distribution<int> microseconds(0, 4000);
    for (int run = 0; run < kRunsEach; ++run) {
        TemporaryFolder folder;
        int ready[2];
        if (pipe(ready) != 0) return {-1, -1, -1};
        const pid_t writer = StartWriter(folder.Path(), unnamedFiles, ready[1]);
        close(ready[1]);
        char r = 0;
        const bool started = read(ready[0], &r, 1) == 1;
        close(ready[0]);
        std::this_thread::sleep_for(std::chrono::microseconds(microseconds(random)));
        kill(writer, signal);
        int status = 0;
        waitpid(writer, &status, 0);
        if (!started || !WIFSIGNALED(status) || WTERMSIG(status) != signal) ++seen.unended;
        const auto entries = folder.Entries();
        seen.leftovers += static_cast<int>(entries.size()) - 1;
        if (!IsOneWholeVersion(ReadWholeFile(folder.Path() + "/picture.png"))) ++seen.damaged;
    }
    return seen;
}

TEST(InterruptedWriteTest, NoSignalLeavesAFileBehind) {
    std::mt19937 random(20);
    for (const bool unnamedFiles : {true, false}) {
        for (const int signal : {SIGINT, SIGTERM, SIGHUP, SIGUSR1, SIGALRM, SIGPIPE}) {
            SCOPED_TRACE(std::string(unnamedFiles ? "unnamed files, " : "named files only, ") +
                         strsignal(signal));
            const Interrupted seen = InterruptWriters(unnamedFiles, signal, random);
            EXPECT_EQ(seen.leftovers, 0);
            EXPECT_EQ(seen.damaged, 0);
            EXPECT_EQ(seen.unended, 0) << "the signal ends the writer, if a little later";
        }
    }
}

// The signals have the actions they had before a write: the default, ignored, or the program's
// own handler, which the writer leaves alone.
TEST(InterruptedWriteTest, TheSignalsKeepTheirActions) {
    struct Action {
        int signal;
        void (*handler)(int);
    };
    const Action actions[] = {
        {SIGTERM, SIG_DFL},
        {SIGINT, SIG_IGN},
        {SIGUSR2, [](int) {}},
    };
    struct sigaction previous[std::size(actions)] = {};
    for (std::size_t i = 0; i < std::size(actions); ++i) {
        struct sigaction set {};
        set.sa_handler = actions[i].handler;
        ASSERT_EQ(sigaction(actions[i].signal, &set, &previous[i]), 0);
    }
    TemporaryFolder folder;
    std::string reason;
    EXPECT_TRUE(WriteFileAtomically(folder.Path() + "/p.png", "new", kWriter, reason)) << reason;
    EXPECT_TRUE(WriteFileAtomically(folder.Path() + "/p.png", "replaced", kWriter, reason))
        << reason;
    for (std::size_t i = 0; i < std::size(actions); ++i) {
        struct sigaction after {};
        ASSERT_EQ(sigaction(actions[i].signal, &previous[i], &after), 0);
        EXPECT_EQ(after.sa_handler, actions[i].handler) << strsignal(actions[i].signal);
    }
}

}  // namespace
