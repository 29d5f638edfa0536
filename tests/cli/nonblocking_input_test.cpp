// Standard input that does not block, for both modes that read lines: each read that would
// wait is waited for, as a blocking read waits, until the input ends.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "tests/support/run_program.h"
#include "tests/support/strict_json.h"

namespace {

struct NonBlockingCase {
    std::vector<std::string> args;
    std::vector<std::string_view> parts;  // written with pauses between them
    std::vector<std::string_view> names;  // the member each answer, in order, is checked by
    std::vector<std::string_view> values;
};

const NonBlockingCase kCases[] = {
    {{"--batch"},
     {"05/21/94,01/15/60\n", "04/02/58,", "03/10/06\n"},
     {"you", "partner"},
     {"05/21/94", "03/10/06"}},
    {{"--group", "--json", "--top", "1"},
     {"Ann,05/21/94\n", "Bob,", "01/15/60\n"},
     {"name", "name"},
     {"Ann", "Bob"}},
};

TEST(NonBlockingInputTest, ReadsAllOfANonBlockingStandardInput) {
    // Lines come with pauses between them, so that the program finds the pipe empty. A program
    // that gave up early closes the pipe: that is a failure to see, not a signal to die of.
    signal(SIGPIPE, SIG_IGN);
    for (const NonBlockingCase& c : kCases) {
        SCOPED_TRACE(c.args[0]);
        int fds[2];
        ASSERT_EQ(pipe2(fds, O_CLOEXEC), 0);
        ASSERT_EQ(fcntl(fds[0], F_SETFL, fcntl(fds[0], F_GETFL) | O_NONBLOCK), 0);
        TemporaryFolder folder;
        const std::string outFile = folder.Path() + "/out", errFile = folder.Path() + "/err";
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, fds[0], STDIN_FILENO);
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, outFile.c_str(),
                                         O_WRONLY | O_CREAT | O_TRUNC, 0600);
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, errFile.c_str(),
                                         O_WRONLY | O_CREAT | O_TRUNC, 0600);
        std::vector<std::string> args = {PAIRLORE_CLI};
        args.insert(args.end(), c.args.begin(), c.args.end());
        std::vector<char*> argv;
        for (std::string& arg : args)
            argv.push_back(arg.data());
        argv.push_back(nullptr);
        pid_t pid = -1;
        ASSERT_EQ(posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ), 0);
        posix_spawn_file_actions_destroy(&actions);
        close(fds[0]);
        for (const std::string_view part : c.parts) {
            std::this_thread::sleep_for(std::chrono::milliseconds(300));
            EXPECT_EQ(write(fds[1], part.data(), part.size()), static_cast<ssize_t>(part.size()));
        }
        close(fds[1]);
        int status = -1;
        ASSERT_EQ(waitpid(pid, &status, 0), pid);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
        EXPECT_EQ(ReadWholeFile(errFile), "");
        const std::string out = ReadWholeFile(outFile);
        std::size_t start = 0;
        for (std::size_t i = 0; i < c.names.size(); ++i) {
            const std::size_t end = out.find('\n', start);
            ASSERT_NE(end, std::string::npos) << out;
            const auto answer = ParseStrictJson(out.substr(start, end - start));
            ASSERT_TRUE(answer.has_value()) << out;
            ASSERT_NE(answer->Member(c.names[i]), nullptr) << out;
            EXPECT_EQ(answer->Member(c.names[i])->text, c.values[i]) << out;
            start = end + 1;
        }
        EXPECT_EQ(start, out.size()) << out;
    }
}

}  // namespace
