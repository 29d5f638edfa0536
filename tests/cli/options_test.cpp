// Which command lines are accepted, and what they ask for.

#include <gtest/gtest.h>

#include "cli/options.h"

namespace {

struct OptionsCase {
    std::vector<const char*> args;  // without the program name
    bool accepted;
    bool explain = false, json = false, batch = false, help = false, version = false;
    std::string png = "";
    std::vector<std::string_view> dates = {};
};

// clang-format off
const OptionsCase kCases[] = {
    // args                                       ok     explain json   batch  help   version png        dates
    {{"05/21/94", "01/15/60"},                    true,  false,  false, false, false, false,  "",        {"05/21/94", "01/15/60"}},
    {{"--explain", "1/1/1", "2/2/2"},             true,  true,   false, false, false, false,  "",        {"1/1/1", "2/2/2"}},
    {{"1/1/1", "--json", "2/2/2", "--explain"},   true,  true,   true,  false, false, false,  "",        {"1/1/1", "2/2/2"}},
    {{"--batch"},                                 true,  false,  false, true},
    {{"--batch", "--explain", "--json"},          true,  true,   true,  true},
    {{"--png", "out.png", "1/1/1", "2/2/2"},      true,  false,  false, false, false, false,  "out.png", {"1/1/1", "2/2/2"}},
    {{"--png=a b.png", "1/1/1", "2/2/2"},         true,  false,  false, false, false, false,  "a b.png", {"1/1/1", "2/2/2"}},
    {{"--png", "--json", "1/1/1", "2/2/2"},       true,  false,  false, false, false, false,  "--json",  {"1/1/1", "2/2/2"}},
    {{"--", "-1/1/1", "--json"},                  true,  false,  false, false, false, false,  "",        {"-1/1/1", "--json"}},
    {{"", ""},                                    true,  false,  false, false, false, false,  "",        {"", ""}},
    {{"--help"},                                  true,  false,  false, false, true},
    {{"--help", "--bogus"},                       true,  false,  false, false, true},
    {{"1/1/1", "--version"},                      true,  false,  false, false, false, true,   "",        {"1/1/1"}},
    {{},                                          false},
    {{"1/1/1"},                                   false},
    {{"1/1/1", "2/2/2", "3/3/3"},                 false},
    {{"--bogus", "1/1/1", "2/2/2"},               false},
    {{"-x", "1/1/1", "2/2/2"},                    false},
    {{"-", "1/1/1"},                              false},
    {{"--json", "--bogus", "--help"},             false},
    {{"--explain"},                               false},
    {{"--batch", "1/1/1", "2/2/2"},               false},
    {{"--batch", "--png", "x.png"},               false},
    {{"1/1/1", "2/2/2", "--png"},                 false},
    {{"--png=", "1/1/1", "2/2/2"},                false},
    {{"--pngx", "1/1/1", "2/2/2"},                false},
    {{"--JSON", "1/1/1", "2/2/2"},                false},
};
// clang-format on

TEST(OptionsTest, Table) {
    for (const OptionsCase& c : kCases) {
        std::vector<const char*> argv = {"pairlore-cli"};
        argv.insert(argv.end(), c.args.begin(), c.args.end());
        Options o;
        std::string error;
        const bool accepted = ParseOptions(static_cast<int>(argv.size()), argv.data(), o, error);
        std::string shown;
        for (const char* a : c.args)
            shown += std::string(a) + " ";
        ASSERT_EQ(accepted, c.accepted) << shown << error;
        if (!accepted) {
            EXPECT_FALSE(error.empty()) << shown;
            continue;
        }
        EXPECT_EQ(o.explain, c.explain) << shown;
        EXPECT_EQ(o.json, c.json) << shown;
        EXPECT_EQ(o.batch, c.batch) << shown;
        EXPECT_EQ(o.help, c.help) << shown;
        EXPECT_EQ(o.version, c.version) << shown;
        EXPECT_EQ(o.pngFile, c.png) << shown;
        EXPECT_EQ(o.dates, c.dates) << shown;
    }
}

TEST(OptionsTest, UnknownOptionIsNamed) {
    const char* argv[] = {"pairlore-cli", "--frobnicate", "1/1/1", "2/2/2"};
    Options o;
    std::string error;
    ASSERT_FALSE(ParseOptions(4, argv, o, error));
    EXPECT_NE(error.find("'--frobnicate'"), std::string::npos) << error;
}

}  // namespace
