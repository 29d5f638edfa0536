#pragma once
// The command line: which modes are asked for and the two birthdates.

#include <string>
#include <string_view>
#include <vector>

struct Options {
    bool explain = false;
    bool json = false;
    bool batch = false;
    bool help = false;
    bool version = false;
    std::string pngFile;  // empty: no picture
    std::vector<std::string_view> dates;
};

// False with a one-line reason in `error` when the command line is not a valid one.
bool ParseOptions(int argc, const char* const* argv, Options& options, std::string& error);
