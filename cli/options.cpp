#include "cli/options.h"

#include <array>

namespace {

struct Flag {
    std::string_view name;
    bool Options::*member;
};

constexpr std::array<Flag, 5> kFlags = {{
    {"--explain", &Options::explain},
    {"--json", &Options::json},
    {"--batch", &Options::batch},
    {"--help", &Options::help},
    {"--version", &Options::version},
}};

constexpr std::string_view kPng = "--png";

bool SetFlag(std::string_view arg, Options& options) {
    for (const Flag& flag : kFlags) {
        if (arg == flag.name) {
            options.*flag.member = true;
            return true;
        }
    }
    return false;
}

// "--png FILE" or "--png=FILE"; `i` moves past a separate FILE.
bool TakePng(int argc, const char* const* argv, int& i, Options& options, std::string& error) {
    const std::string_view arg = argv[i];
    if (arg.size() > kPng.size() && arg[kPng.size()] == '=') {
        options.pngFile = arg.substr(kPng.size() + 1);
    } else if (i + 1 < argc) {
        options.pngFile = argv[++i];
    }
    if (options.pngFile.empty()) error = "option '--png' requires a file name";
    return error.empty();
}

bool IsPngOption(std::string_view arg) {
    return arg == kPng || (arg.starts_with(kPng) && arg[kPng.size()] == '=');
}

bool CheckCombination(const Options& options, std::string& error) {
    if (options.help || options.version) return true;
    if (options.batch && !options.pngFile.empty()) {
        error = "--png cannot be combined with --batch";
    } else if (options.batch && !options.dates.empty()) {
        error = "--batch reads its birthdates from standard input, not from arguments";
    } else if (!options.batch && options.dates.size() != 2) {
        error = "expected two birthdates, yours and your partner's";
    }
    return error.empty();
}

}  // namespace

bool ParseOptions(int argc, const char* const* argv, Options& options, std::string& error) {
    bool optionsEnded = false;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (optionsEnded || arg.empty() || arg[0] != '-') {
            options.dates.push_back(arg);
        } else if (arg == "--") {
            optionsEnded = true;
        } else if (IsPngOption(arg)) {
            if (!TakePng(argc, argv, i, options, error)) return false;
        } else if (!SetFlag(arg, options)) {
            error = "unrecognized option '" + std::string(arg) + "'";
            return false;
        }
        if (options.help || options.version) return true;
    }
    return CheckCombination(options, error);
}
