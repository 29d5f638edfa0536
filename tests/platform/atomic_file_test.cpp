// A file is written whole or not at all, and a failure leaves nothing behind.

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/atomic_file.h"
#include "tests/support/run_program.h"

namespace {

TEST(AtomicFileTest, WritesTheBytesAndNothingElse) {
    TemporaryFolder folder;
    const std::string path = folder.Path() + "/picture.png";
    // The length is given because the ninth byte is a NUL: eight bytes before it and six letters
    // after it make 15, while a plain C string would stop at eight.
    const std::string data("\x89PNG\r\n\x1a\n\0binary", 15);
    std::string reason;
    ASSERT_TRUE(WriteFileAtomically(path, data, reason)) << reason;
    EXPECT_EQ(ReadWholeFile(path), data);
    // The listing proves that no temporary file stayed beside the result.
    EXPECT_EQ(folder.Entries(), std::vector<std::string>{"picture.png"});
}

TEST(AtomicFileTest, ReplacesAnExistingFile) {
    TemporaryFolder folder;
    const std::string path = folder.Path() + "/picture.png";
    // Longer than the new contents, so a tail left by writing over the old file would show.
    WriteWholeFile(path, "old contents that are longer");
    std::string reason;
    ASSERT_TRUE(WriteFileAtomically(path, "new", reason)) << reason;
    EXPECT_EQ(ReadWholeFile(path), "new");
    EXPECT_EQ(folder.Entries(), std::vector<std::string>{"picture.png"});
}

TEST(AtomicFileTest, GetsTheModeOfAPlainNewFile) {
    TemporaryFolder folder;
    const std::string path = folder.Path() + "/p.png";
    // The umask belongs to the whole process. It is fixed at 022 so that 0666 becomes 0644
    // whatever the caller's setting, and put back before the first ASSERT can leave the test. A
    // temporary file from mkstemp would have 0600.
    const mode_t old = umask(022);
    std::string reason;
    const bool written = WriteFileAtomically(path, "x", reason);
    umask(old);
    ASSERT_TRUE(written) << reason;
    struct stat st {};
    ASSERT_EQ(stat(path.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0644u);
}

TEST(AtomicFileTest, MissingFolderFailsWithItsReason) {
    TemporaryFolder folder;
    std::string reason;
    EXPECT_FALSE(WriteFileAtomically(folder.Path() + "/no/such/p.png", "x", reason));
    // The system's text for ENOENT, passed on unchanged; missing parent folders are not created.
    EXPECT_EQ(reason, "No such file or directory");
    EXPECT_TRUE(folder.Entries().empty());
}

TEST(AtomicFileTest, AFileInPlaceOfTheFolderFails) {
    TemporaryFolder folder;
    WriteWholeFile(folder.Path() + "/plain", "");
    std::string reason;
    EXPECT_FALSE(WriteFileAtomically(folder.Path() + "/plain/p.png", "x", reason));
    EXPECT_EQ(reason, "Not a directory");
    EXPECT_EQ(folder.Entries(), std::vector<std::string>{"plain"});
}

TEST(AtomicFileTest, AFolderInPlaceOfTheFileFailsAndCleansUp) {
    TemporaryFolder folder;
    // A plain file cannot be renamed over a directory. The directory must survive, with no
    // temporary file next to it.
    ASSERT_EQ(mkdir((folder.Path() + "/p.png").c_str(), 0700), 0);
    std::string reason;
    EXPECT_FALSE(WriteFileAtomically(folder.Path() + "/p.png", "x", reason));
    EXPECT_FALSE(reason.empty());
    EXPECT_EQ(folder.Entries(), std::vector<std::string>{"p.png"});
}

TEST(AtomicFileTest, UnwritableFolderFails) {
    if (geteuid() == 0) GTEST_SKIP() << "root may write into any folder";
    TemporaryFolder folder;
    // 0500 allows listing and entering the folder but not creating entries in it.
    ASSERT_EQ(chmod(folder.Path().c_str(), 0500), 0);
    std::string reason;
    EXPECT_FALSE(WriteFileAtomically(folder.Path() + "/p.png", "x", reason));
    EXPECT_EQ(reason, "Permission denied");
    chmod(folder.Path().c_str(), 0700);
    EXPECT_TRUE(folder.Entries().empty());
}

// A folder nobody can create files in, not even root.
TEST(AtomicFileTest, FolderOfAPseudoFileSystemFails) {
    std::string reason;
    EXPECT_FALSE(WriteFileAtomically("/proc/self/pairlore-test.png", "x", reason));
    EXPECT_FALSE(reason.empty());
    // A nonzero result from access means that no file appeared under that name.
    EXPECT_NE(access("/proc/self/pairlore-test.png", F_OK), 0);
}

}  // namespace
