#pragma once
// A program to talk to while it runs: its standard input and output are pipes held by the test.

#include <sys/types.h>

#include <chrono>
#include <string>
#include <string_view>
#include <vector>

class RunningProgram {
  public:
    // The program is args[0]; its standard error is the test's own.
    explicit RunningProgram(const std::vector<std::string>& args);
    // Ends a program that still runs.
    ~RunningProgram();
    RunningProgram(const RunningProgram&) = delete;
    RunningProgram& operator=(const RunningProgram&) = delete;

    // False when the program no longer reads.
    bool Write(std::string_view data);
    // The next line the program prints, without its '\n'; false when none is complete within
    // `timeout` (what came of it is then kept for the next call).
    bool ReadLine(std::chrono::milliseconds timeout, std::string& line);
    // Ends the program's input, as the end of a file or a closed pipe does.
    void CloseInput();
    // Reads what is left of the output to its end and waits for the program to exit; returns
    // its exit status, -1 when it did not exit normally.
    int Wait(std::string* rest = nullptr);

  private:
    pid_t pid_ = -1;
    int input_ = -1;
    int output_ = -1;
    std::string pending_;
};
