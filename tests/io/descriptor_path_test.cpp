// A path that names one of the process's open descriptors is written through it, where it
// stands: no file is replaced, made or renamed.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>

#include "io/atomic_file.h"
#include "tests/support/run_program.h"

namespace {

constexpr std::string_view kWriter = "io-test";

std::string ReadDescriptor(int fd) {
    std::string all;
    char buffer[256];
    for (off_t at = 0;;) {
        const ssize_t n = pread(fd, buffer, sizeof buffer, at);
        if (n <= 0) return all;
        all.append(buffer, static_cast<std::size_t>(n));
        at += n;
    }
}

// How the descriptor is named: every form that leads to it.
enum class Naming { kProcSelf, kProcPid, kDevFd, kLinkToDevFd };

std::string NameOf(Naming naming, int fd, const std::string& folder) {
    const std::string n = std::to_string(fd);
    switch (naming) {
        case Naming::kProcSelf:
            return "/proc/self/fd/" + n;
        case Naming::kProcPid:
            return "/proc/" + std::to_string(getpid()) + "/fd/" + n;
        case Naming::kDevFd:
            return "/dev/fd/" + n;
        case Naming::kLinkToDevFd:
            break;
    }
    const std::string link = folder + "/link.png";
    EXPECT_EQ(symlink(("/dev/fd/" + n).c_str(), link.c_str()), 0);
    return link;
}

// An open regular file, its contents before, and what a write of "PNG" makes of it.
struct OpenFile {
    const char* what;
    int flags;
    off_t position;  // where the descriptor stands when the picture is written
    bool deleted;    // the file is removed while it is open
    std::string before, after;
};

const OpenFile kOpenFiles[] = {
    {"appended to", O_WRONLY | O_APPEND, 0, false, "a\nb\n", "a\nb\nPNG"},
    {"written at its offset", O_WRONLY, 2, false, "header:footer", "hePNGr:footer"},
    {"written after what it wrote", O_RDWR, 7, false, "header\n", "header\nPNG"},
    {"deleted", O_RDWR | O_APPEND, 0, true, "old", "oldPNG"},
};

TEST(DescriptorPathTest, AnOpenFileIsWrittenWhereItsDescriptorStands) {
    for (const Naming naming :
         {Naming::kProcSelf, Naming::kProcPid, Naming::kDevFd, Naming::kLinkToDevFd}) {
        for (const OpenFile& c : kOpenFiles) {
            SCOPED_TRACE(std::string(c.what) + " named " +
                         std::to_string(static_cast<int>(naming)));
            TemporaryFolder folder;
            const std::string file = folder.Path() + "/victim";
            WriteWholeFile(file, c.before);
            const int fd = open(file.c_str(), c.flags | O_CLOEXEC);
            ASSERT_GE(fd, 0);
            ASSERT_EQ(lseek(fd, c.position, SEEK_SET), c.position);
            const int reader = open(file.c_str(), O_RDONLY | O_CLOEXEC);
            ASSERT_GE(reader, 0);
            struct stat before {};
            ASSERT_EQ(fstat(fd, &before), 0);
            if (c.deleted) {
                ASSERT_EQ(unlink(file.c_str()), 0);
            }
            const std::string path = NameOf(naming, fd, folder.Path());
            const auto entries = folder.Entries();
            std::string reason;
            EXPECT_TRUE(WriteFileAtomically(path, "PNG", kWriter, reason)) << reason;
            EXPECT_EQ(ReadDescriptor(reader), c.after);
            struct stat after {};
            ASSERT_EQ(fstat(fd, &after), 0);
            EXPECT_EQ(after.st_ino, before.st_ino);
            EXPECT_EQ(after.st_nlink, c.deleted ? 0u : 1u);
            if (!c.deleted) {
                EXPECT_EQ(ReadWholeFile(file), c.after);
            }
            // Nothing made, nothing renamed: no "victim (deleted)" beside the removed file.
            EXPECT_EQ(folder.Entries(), entries);
            close(fd);
            close(reader);
        }
    }
}

// A pipe, and standard error when it is one, take the data as a redirection gives it.
TEST(DescriptorPathTest, APipeIsWrittenThroughItsDescriptor) {
    int pipe_[2];
    ASSERT_EQ(pipe2(pipe_, O_CLOEXEC | O_NONBLOCK), 0);
    const std::string n = std::to_string(pipe_[1]);
    for (const std::string& path : {"/proc/self/fd/" + n, "/dev/fd/" + n}) {
        std::string reason;
        EXPECT_TRUE(WriteFileAtomically(path, "through " + path, kWriter, reason)) << reason;
        char buffer[256] = {};
        const ssize_t got = read(pipe_[0], buffer, sizeof buffer);
        EXPECT_EQ(std::string(buffer, static_cast<std::size_t>(std::max<ssize_t>(got, 0))),
                  "through " + path);
    }
    close(pipe_[0]);
    close(pipe_[1]);
}

// A descriptor that is not open names nothing, and nothing is made in its place.
TEST(DescriptorPathTest, AClosedDescriptorIsNoFile) {
    const int fd = open("/dev/null", O_RDONLY | O_CLOEXEC);
    ASSERT_GE(fd, 0);
    close(fd);
    for (const std::string& path :
         {"/proc/self/fd/" + std::to_string(fd), "/dev/fd/" + std::to_string(fd)}) {
        std::string reason;
        EXPECT_FALSE(WriteFileAtomically(path, "x", kWriter, reason)) << path;
        EXPECT_EQ(reason, "No such file or directory") << path;
    }
}

// A descriptor open for reading only cannot be written, as a shell's ">&N" cannot.
TEST(DescriptorPathTest, AReadOnlyDescriptorIsNotWritten) {
    TemporaryFolder folder;
    const std::string file = folder.Path() + "/kept";
    WriteWholeFile(file, "kept");
    const int fd = open(file.c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(fd, 0);
    std::string reason;
    EXPECT_FALSE(WriteFileAtomically("/dev/fd/" + std::to_string(fd), "x", kWriter, reason));
    EXPECT_EQ(reason, "Bad file descriptor");
    close(fd);
    EXPECT_EQ(ReadWholeFile(file), "kept");
    EXPECT_EQ(folder.Entries(), std::vector<std::string>{"kept"});
}

}  // namespace
