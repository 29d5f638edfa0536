#pragma once
// Running the built pairlore-cli as a user would, and the entry messages it prints, as they
// stand.

#include <string>
#include <string_view>
#include <vector>

#include "tests/support/run_program.h"

inline constexpr std::string_view kBothMessage = "Both fields must be filled in\n";
inline constexpr std::string_view kOwnMessage = "Your Birthdate Entry is incorrect\n";
inline constexpr std::string_view kPartnerMessage = "His/Her Birthdate Entry is incorrect\n";
inline constexpr std::string_view kDefaultRangeMessage =
    "Specify a date that falls between the years 1901 and 1999\n";

// pairlore-cli with `args`, `input` on its standard input.
ProgramResult RunCli(std::vector<std::string> args, std::string_view input = {});

// The arguments quoted, for a failure's message.
std::string Shown(const std::vector<std::string>& args);
