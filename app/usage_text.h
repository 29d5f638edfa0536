#pragma once
// What `pairlore --help` and `pairlore --version` print. The program takes no other options.

#include "platform/program_start.h"

inline constexpr char kUsageText[] =
    "Usage: pairlore [--help | --version]\n"
    "Tells how well two people match, judged from their birthdates, in a window.\n"
    "\n"
    "Press Compatibility and type both birthdates as month/day/year, as in 05/21/94.\n"
    "Every other word on the command line is ignored.\n"
    "\n"
    "      --help     show this help and exit\n"
    "      --version  show the version and exit\n"
    "\n"
    "The same readings on the command line: pairlore-cli --help.\n"
    "Report bugs to: <" PAIRLORE_BUG_URL ">\n";

inline constexpr char kVersionText[] =
    "pairlore " PAIRLORE_VERSION
    "\n"
    "Copyright (c) 2026 The Pairlore developers\n"
    "License MIT: <https://opensource.org/licenses/MIT>\n"
    "This is free software: you are free to change and redistribute it.\n"
    "There is NO WARRANTY, to the extent permitted by law.\n";

inline constexpr StandardAnswers kStandardAnswers = {kUsageText, kVersionText};
