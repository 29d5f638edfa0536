#pragma once
// What --help, --version and a usage error print.

#include <string>
#include <string_view>

#include "cli/options/cli_config.h"
#include "reading/year_names.h"
#include "reading/year_range.h"

inline constexpr std::string_view kUsage =
    "Usage: pairlore-cli [--explain] [--json] [--years=RANGE]\n"
    "                    [--your-name NAME] [--partner-name NAME]\n"
    "                    [--png FILE [--scale N] [--no-caption]]\n"
    "                    YOUR_DATE PARTNER_DATE\n"
    "       pairlore-cli --batch [--explain] [--header] [--keep-going]\n"
    "                    [--years=RANGE] [FILE]\n"
    "       pairlore-cli --best YOUR_DATE [--json] [--years=RANGE] [--born FROM-TO]\n"
    "                    [--list | --top K] [--png FILE [--scale N]]\n"
    "       pairlore-cli --group [--header] [--json] [--years=RANGE]\n"
    "                    [--top K | --min-score S | --summary | --pairs |\n"
    "                     --matrix [--png FILE [--scale N]]] [FILE]\n";

// --help's text around the accepted years.
inline constexpr std::string_view kHelpBeforeYears =
    "Tells how well two people match, judged from their birthdates.\n"
    "\n"
    "Birthdates are month/day/year, as in 05/21/94, or year-month-day (ISO 8601), as\n"
    "in 1994-05-21; two-digit years are 19YY. The years ";
inline constexpr std::string_view kHelpBetweenRanges = " are accepted,\nor ";
inline constexpr std::string_view kHelpAfterYears =
    ".\n"
    "\n"
    "      --explain       show the worked reading: signs, animals, numbers, every\n"
    "                      rule's value, and how the score ranks among all partner\n"
    "                      birthdates of the years accepted\n"
    "      --json          print the reading as one JSON object, and a rejected\n"
    "                      birthdate as {\"error\":MESSAGE,\"reason\":REASON}\n"
    "      --batch [FILE]  read \"YOUR_DATE,PARTNER_DATE\" lines from FILE, or from\n"
    "                      standard input when FILE is absent or -, and print one\n"
    "                      JSON object per line as soon as the line is complete;\n"
    "                      the lines are CSV, so a date may stand in double quotes\n"
    "                      (\"\" for a quote inside), and each answer gives both\n"
    "                      dates back as read, as \"you\" and \"partner\" (null for\n"
    "                      a text longer than the 39 bytes a birthdate may have)\n"
    "      --best DATE     the partner birthdates of the years accepted that give\n"
    "                      the highest score with DATE: the score, their share of\n"
    "                      all partners, and the sun signs, lunar-year animals and\n"
    "                      months most of them have; with --png FILE, a calendar\n"
    "                      of every partner birthdate in the colour of its score\n"
    "      --born FROM-TO  with --best, only the partners born from FROM to TO:\n"
    "                      years (1980-1999) or dates (1985-06-01-1999-12-31)\n"
    "      --list          with --best, every one of those birthdates, as runs of\n"
    "                      consecutive dates\n"
    "      --group [FILE]  read people, one \"NAME,BIRTHDATE\" line each (CSV: a field\n"
    "                      may be quoted, \"\" is a quote in it), from FILE or from\n"
    "                      standard input when FILE is absent or -, and print each\n"
    "                      person's best matches in the group: highest score\n"
    "                      first, ties broken by the nearest birthdate, then by\n"
    "                      the order of the file\n"
    "      --header        with --batch or --group: the first line names the\n"
    "                      fields; it gets no answer, but the line numbers count it\n"
    "      --keep-going    with --batch: a rejected line is an answer like any\n"
    "                      other, not a failure of the whole run\n"
    "      --top K         with --group, K matches per person (default 3, at most\n"
    "                      everyone else); with --best, the K best partners\n"
    "                      nearest to DATE\n"
    "      --min-score S   with --group, every pair whose score is S (-3 to 3) or\n"
    "                      more, printed as found\n"
    "      --summary       with --group, how many pairs get each score\n"
    "      --pairs         with --group, everyone paired with one partner so that\n"
    "                      the scores add up to the most they can, one left out\n"
    "                      of an odd count: each pair with its score, then the\n"
    "                      total; past 10000 people paired by kinds of people,\n"
    "                      the total then with an upper bound, how far below it\n"
    "                      the total is, and whether it is proved the best\n"
    "      --matrix        with --group, every pair's score as a table with the\n"
    "                      names on both sides; with --png FILE as a picture of\n"
    "                      cells in the colours of the result's scale, each with\n"
    "                      its score where it fits (up to 1000 people)\n"
    "      --png FILE      also write the result picture to FILE, with a caption of\n"
    "                      who the two are, the verdict and the score; with FILE -,\n"
    "                      write the picture to standard output in place of the\n"
    "                      reading\n"
    "      --scale N       with --png, paint the picture (the result's, the\n"
    "                      calendar or the group's) at N device pixels per pixel,\n"
    "                      1 to 4\n"
    "      --no-caption    write the result window's picture alone, without caption\n"
    "      --your-name NAME, --partner-name NAME\n"
    "                      names for the two people, shown in the reading, with\n"
    "                      --explain, --json (\"your_name\", \"partner_name\") and\n"
    "                      in the --png caption: any UTF-8 text of at most 100\n"
    "                      characters without control characters\n"
    "      --years=RANGE   the years accepted: 1901-1999 (the default) or 1901-2099;\n"
    "                      years from 2000 on are written with four digits\n"
    "  -h, --help          show this help and exit\n"
    "  -V, --version       show the version and exit\n"
    "\n"
    "Long options may be shortened to any unambiguous beginning, as in --exp.\n"
    "\n"
    "The JSON objects are described, member by member, by the JSON Schema in\n";
inline constexpr std::string_view kHelpAfterSchema =
    "\n"
    "\n"
    "With --group, a line that is no person is reported on standard error with its\n"
    "number and why, and with --json also as {\"line\":N,\"error\":REASON}; the\n"
    "other people are still read. Progress is shown on standard error when it is a\n"
    "terminal.\n"
    "\n"
    "Exit status: 0 for a reading (with --batch or --group: every line valid, or\n"
    "with --batch --keep-going whatever the lines held), 1 for a rejected birthdate\n"
    "(with --batch or --group: any line rejected, unless --batch --keep-going) or a\n"
    "file that cannot be read or written, 2 for a wrong command line (an option\n"
    "given an empty value among them).\n"
    "\n"
    "Report bugs to: <" PAIRLORE_BUG_URL ">\n";

// The years of a range as --help tells them: "1901 to 1999".
inline std::string HelpYears(YearRange years) {
    return std::to_string(years.first) + " to " + std::to_string(years.last);
}

// What --help prints after the usage, naming the JSON Schema at `schema`.
inline std::string HelpText(std::string_view schema) {
    return std::string(kHelpBeforeYears) + HelpYears(kDefaultYears) +
           std::string(kHelpBetweenRanges) + HelpYears(kWideYears) +
           " with --years=" + YearRangeName(kWideYears) + std::string(kHelpAfterYears) +
           std::string(schema) + std::string(kHelpAfterSchema);
}

inline constexpr std::string_view kVersion =
    "pairlore-cli " PAIRLORE_CLI_VERSION
    "\n"
    "Copyright (c) 2026 The Pairlore developers\n"
    "License MIT: <https://opensource.org/licenses/MIT>\n"
    "This is free software: you are free to change and redistribute it.\n"
    "There is NO WARRANTY, to the extent permitted by law.\n";

inline constexpr std::string_view kTryHelp = "Try 'pairlore-cli --help' for more information.\n";
