// --group within bounded memory: each person's matches however many are asked for, the matrix
// of names however long, and under a limit of the address space the same outcome at every limit
// from the first at which the answer can be given. (The sanitizers' runtime cannot start under
// such a limit at all.)

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tests/cli/cli_run.h"
#include "tests/cli/group_members.h"

namespace {

constexpr std::string_view kOutOfMemory = "pairlore-cli: out of memory\n";

// pairlore-cli with `args` on the group file `file`, under `ulimit -v kilobytes` (none when 0),
// its standard output to `redirection` when one is given.
ProgramResult RunLimited(long kilobytes, const std::vector<std::string>& args,
                         const std::string& file, const std::string& redirection = "") {
    std::string script = kilobytes > 0 ? "ulimit -v " + std::to_string(kilobytes) + "; " : "";
    script += "exec \"$0\" \"$@\" <\"$GROUP_FILE\" " + redirection;
    std::vector<std::string> command = {"/bin/sh", "-c", script, PAIRLORE_CLI};
    command.insert(command.end(), args.begin(), args.end());
    return RunProgram(command, {}, {"GROUP_FILE=" + file});
}

std::string GroupFile(const TemporaryFolder& folder, const std::string& text) {
    const std::string path = folder.Path() + "/group.csv";
    WriteWholeFile(path, text);
    return path;
}

TEST(GroupMemoryTest, MatchesPastTheGroupAreEveryoneElse) {
    const std::string file = FileOf(MakeGroup(40, 30, kOracleDefaultYears, 7));
    for (const bool json : {false, true}) {
        std::vector<std::string> args = {"--group", "--top", "39"};
        if (json) args.push_back("--json");
        const ProgramResult all = RunCli(args, file);
        ASSERT_EQ(all.status, 0) << all.err;
        for (const std::string k : {"40", "41", "1000", "2147483647"}) {
            args[2] = k;
            const ProgramResult r = RunCli(args, file);
            EXPECT_EQ(r.status, 0) << k;
            EXPECT_EQ(r.out, all.out) << "--top " << k;
        }
    }
}

TEST(GroupMemoryTest, AHugeTopTakesNoMoreMemoryThanTheGroup) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "AddressSanitizer reserves more address space than any limit leaves";
#endif
    // Everyone's whole list would take a gigabyte and a half if it were kept.
    const TemporaryFolder folder;
    const std::string file =
        GroupFile(folder, FileOf(MakeGroup(6000, 5500, kOracleDefaultYears, 8)));
    const ProgramResult r =
        RunLimited(700000, {"--group", "-", "--top", "2147483647"}, file, ">/dev/null");
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.err, "");
}

TEST(GroupMemoryTest, LongNamesAreCutShortInTheTable) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "AddressSanitizer reserves more address space than any limit leaves";
#endif
    // A thousand names of 2,000 characters would make a table of 2 GB with columns as wide.
    std::vector<Member> group = MakeGroup(1000, 900, kOracleDefaultYears, 9);
    for (Member& m : group)
        m.name += std::string(2000, 'x');
    const TemporaryFolder folder;
    const std::string file = GroupFile(folder, FileOf(group));
    const std::string out = folder.Path() + "/table.txt";
    const ProgramResult r = RunLimited(200000, {"--group", "-", "--matrix"}, file, ">" + out);
    ASSERT_EQ(r.status, 0) << r.err;
    const std::string table = ReadWholeFile(out);
    // Each name cut to 39 columns and the ellipsis, after the row names' column and two spaces.
    const std::string cut = "Person 0" + std::string(31, 'x') + "\u2026";
    EXPECT_EQ(table.find(cut), 40U + 2U);
    EXPECT_EQ(table.substr(table.find('\n') + 1, cut.size()), cut);
    EXPECT_EQ(std::count(table.begin(), table.end(), '\n'), 1001);
}

TEST(GroupMemoryTest, EveryLimitFromTheFirstThatServesServes) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "AddressSanitizer reserves more address space than any limit leaves";
#endif
    const TemporaryFolder folder;
    const std::string file =
        GroupFile(folder, FileOf(MakeGroup(200000, 36000, kOracleDefaultYears, 10)));
    const std::vector<std::string> args = {"--group", "-", "--top", "3"};
    const ProgramResult free = RunLimited(0, args, file);
    ASSERT_EQ(free.status, 0) << free.err;
    long firstServed = 0;
    int ranOut = 0;
    for (long kilobytes = 20000; kilobytes <= 140000; kilobytes += 2000) {
        SCOPED_TRACE("ulimit -v " + std::to_string(kilobytes));
        const ProgramResult r = RunLimited(kilobytes, args, file);
        if (r.status == 0) {
            EXPECT_EQ(r.out, free.out);
            EXPECT_EQ(r.err, "");
            if (firstServed == 0) firstServed = kilobytes;
            continue;
        }
        EXPECT_EQ(firstServed, 0) << "served under ulimit -v " << firstServed << " but not here";
        EXPECT_EQ(r.status, 1);
        EXPECT_EQ(r.err, kOutOfMemory);
        EXPECT_EQ(r.out, "");
        ++ranOut;
    }
    EXPECT_GT(ranOut, 0) << "no limit made memory run out";
    EXPECT_GT(firstServed, 0) << "no limit served";
}

}  // namespace
