// Times whole runs of programs: start-up included, standard output to /dev/null.
//
//   bench_cli_spawn RUNS [--stdin FILE] CMD ARGS... [:: CMD ARGS...]...
//
// The commands take turns, so that a slow spell of the machine hits all of them alike.
// Prints, per command, the fastest, median and mean wall time of one run in microseconds.

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <time.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <numeric>
#include <string>
#include <vector>

extern char** environ;

namespace {

struct Command {
    std::vector<char*> argv;
    std::vector<double> micros;
};

double Now() {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return t.tv_sec * 1e6 + t.tv_nsec / 1e3;
}

bool RunOnce(Command& c, const char* input) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, input ? input : "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    const double start = Now();
    pid_t pid;
    const int spawned = posix_spawn(&pid, c.argv[0], &actions, nullptr, c.argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) return false;
    int status = 0;
    waitpid(pid, &status, 0);
    c.micros.push_back(Now() - start);
    return WIFEXITED(status);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s RUNS [--stdin FILE] CMD ARGS... [:: CMD ARGS...]\n",
                     argv[0]);
        return 2;
    }
    const int runs = std::atoi(argv[1]);
    int i = 2;
    const char* input = nullptr;
    if (std::string(argv[i]) == "--stdin" && i + 1 < argc) {
        input = argv[i + 1];
        i += 2;
    }
    std::vector<Command> commands(1);
    for (; i < argc; ++i) {
        if (std::string(argv[i]) == "::") {
            commands.emplace_back();
        } else {
            commands.back().argv.push_back(argv[i]);
        }
    }
    for (Command& c : commands)
        c.argv.push_back(nullptr);
    for (int r = 0; r < runs; ++r) {
        for (Command& c : commands) {
            if (!RunOnce(c, input)) {
                std::fprintf(stderr, "cannot run %s\n", c.argv[0]);
                return 1;
            }
        }
    }
    for (Command& c : commands) {
        std::sort(c.micros.begin(), c.micros.end());
        const double mean = std::accumulate(c.micros.begin(), c.micros.end(), 0.0) / runs;
        std::printf("%.1f %.1f %.1f\n", c.micros.front(), c.micros[c.micros.size() / 2], mean);
    }
    return 0;
}
