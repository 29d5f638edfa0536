// Where the picture module is looked for: beside the executable, and without /proc, where the
// executable cannot be known, only where it is installed, never relative to the working
// directory.

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "tests/support/run_program.h"

namespace {

// A tree with a copy of the program in bin/ and a planted module in lib/, in both layouts the
// program knows, and a working folder beside them.
struct PlantedTree {
    TemporaryFolder folder;
    std::string program, work;

    PlantedTree() {
        namespace fs = std::filesystem;
        const fs::path base = folder.Path();
        for (const char* sub : {"bin", "lib/pairlore", "work"})
            fs::create_directories(base / sub);
        program = (base / "bin/pairlore-cli").string();
        fs::copy_file(PAIRLORE_CLI, program);
        for (const char* place : {"lib/pairlore-cli-png.so", "lib/pairlore/pairlore-cli-png.so"})
            fs::copy_file(PAIRLORE_PLANTED_MODULE, base / place);
        work = (base / "work").string();
    }
    bool PlantedCodeRan() const { return access((work + "/planted-code-ran").c_str(), F_OK) == 0; }
};

// Runs `script` with its arguments in a mount namespace of its own, as root there; false when
// this machine allows none.
bool RunInMountNamespace(const std::string& script, const std::vector<std::string>& args,
                         ProgramResult& result) {
    for (const std::vector<std::string>& how :
         {std::vector<std::string>{"--mount"}, {"--user", "--map-root-user", "--mount"}}) {
        std::vector<std::string> probe = {"/usr/bin/unshare"};
        probe.insert(probe.end(), how.begin(), how.end());
        probe.insert(probe.end(), {"--propagation", "private", "true"});
        if (RunProgram(probe).status != 0) continue;
        std::vector<std::string> run = probe;
        run.pop_back();
        run.insert(run.end(), {"/bin/sh", "-c", script, "sh"});
        run.insert(run.end(), args.begin(), args.end());
        result = RunProgram(run);
        return true;
    }
    return false;
}

// The planted module is found beside the program: it is the module the program would load.
TEST(ModulePlaceTest, TheModuleBesideTheProgramIsLoaded) {
    const PlantedTree tree;
    const ProgramResult r = RunProgram({"/bin/sh", "-c",
                                        "cd \"$1\" && exec \"$2\" --png p.png "
                                        "05/21/94 01/15/60",
                                        "sh", tree.work, tree.program});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_TRUE(tree.PlantedCodeRan());
}

// Without /proc the program cannot know its folder; a module at ../lib relative to the working
// folder is not loaded, and the picture is refused in one line that names the cause (unless
// the module is installed where it belongs).
TEST(ModulePlaceTest, WithoutProcNoCodeIsLoadedFromTheWorkingFolder) {
    const PlantedTree tree;
    const std::string script =
        "mount -t tmpfs none /proc || exit 99; [ ! -e /proc/self/exe ] || exit 99; "
        "cd \"$1\" && exec \"$2\" --png p.png 05/21/94 01/15/60";
    ProgramResult r;
    if (!RunInMountNamespace(script, {tree.work, PAIRLORE_CLI}, r) || r.status == 99) {
        GTEST_SKIP() << "no mount namespace with /proc hidden can be made here: " << r.err;
    }
    EXPECT_FALSE(tree.PlantedCodeRan());
    const std::string installed = PAIRLORE_PNG_MODULE_INSTALLED_PATH;
    if (access(installed.c_str(), F_OK) == 0) {
        EXPECT_EQ(r.status, 0) << r.err;
        return;
    }
    const std::string refusal =
        "pairlore-cli: cannot paint the picture: the picture module is not at " + installed +
        ", and the program's own folder cannot be known without /proc/self/exe (No such file or "
        "directory)\n";
#if defined(__SANITIZE_ADDRESS__)
    // The sanitizers' runtime has words of its own without /proc, and its leak check fails.
    EXPECT_NE(r.err.find(refusal), std::string::npos) << r.err;
#else
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err, refusal);
#endif
    EXPECT_EQ(FolderEntries(tree.work), std::vector<std::string>{});
}

}  // namespace
