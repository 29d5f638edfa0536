// A file is written whole or not at all, and a failure leaves nothing behind.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sched.h>
#include <sys/inotify.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>

#include "io/atomic_file.h"
#include "tests/support/run_program.h"

namespace {

constexpr std::string_view kWriter = "io-test";

TEST(AtomicFileTest, WritesTheBytesAndNothingElse) {
    TemporaryFolder folder;
    const std::string path = folder.Path() + "/picture.png";
    const std::string data("\x89PNG\r\n\x1a\n\0binary", 15);
    std::string reason;
    ASSERT_TRUE(WriteFileAtomically(path, data, kWriter, reason)) << reason;
    EXPECT_EQ(ReadWholeFile(path), data);
    EXPECT_EQ(folder.Entries(), std::vector<std::string>{"picture.png"});
}

TEST(AtomicFileTest, ReplacesAnExistingFile) {
    TemporaryFolder folder;
    const std::string path = folder.Path() + "/picture.png";
    WriteWholeFile(path, "old contents that are longer");
    std::string reason;
    ASSERT_TRUE(WriteFileAtomically(path, "new", kWriter, reason)) << reason;
    EXPECT_EQ(ReadWholeFile(path), "new");
    EXPECT_EQ(folder.Entries(), std::vector<std::string>{"picture.png"});
}

// The names of the files made (IN_CREATE) and renamed into place (IN_MOVED_TO) in a watched
// folder so far.
struct FolderEvents {
    std::vector<std::string> created, renamed;
};

FolderEvents ReadFolderEvents(int watch) {
    FolderEvents seen;
    alignas(inotify_event) char events[4096];
    const ssize_t n = read(watch, events, sizeof events);
    for (ssize_t at = 0; at < n;) {
        const auto* event = reinterpret_cast<const inotify_event*>(events + at);
        ((event->mask & IN_CREATE) != 0 ? seen.created : seen.renamed).emplace_back(event->name);
        at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
    }
    return seen;
}

// The names a write into `folder` made (IN_CREATE) and renamed into place (IN_MOVED_TO).
FolderEvents WatchWrite(const std::string& folder, const std::string& name, std::string& reason,
                        bool& written) {
    const int watch = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    EXPECT_GE(watch, 0) << std::strerror(errno);
    EXPECT_GE(inotify_add_watch(watch, folder.c_str(), IN_CREATE | IN_MOVED_TO), 0);
    written = WriteFileAtomically(folder + "/" + name, "x", "some-writer", reason);
    const FolderEvents seen = ReadFolderEvents(watch);
    close(watch);
    return seen;
}

// Whether the file system of `folder` makes files without a name (O_TMPFILE).
bool MakesUnnamedFiles(const std::string& folder) {
    const int fd = open(folder.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600);
    if (fd < 0) return false;
    close(fd);
    return true;
}

// A hidden name for the writer: mkstemp's six characters after it.
void ExpectHiddenNameOfTheWriter(const std::string& name) {
    const std::string prefix = ".some-writer-";
    EXPECT_EQ(name.rfind(prefix, 0), 0u) << name;
    EXPECT_EQ(name.size(), prefix.size() + 6) << name;
    EXPECT_EQ(name.find_first_not_of(
                  "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789", prefix.size()),
              std::string::npos)
        << name;
}

// A new file is made without a name and appears under its own, complete, in one step; where
// the file system cannot make such a file, it goes through a hidden one named for the writer.
TEST(AtomicFileTest, ANewFileAppearsUnderItsOwnName) {
    TemporaryFolder folder;
    std::string reason;
    bool written = false;
    const FolderEvents seen = WatchWrite(folder.Path(), "picture.png", reason, written);
    ASSERT_TRUE(written) << reason;
    ASSERT_EQ(seen.created.size(), 1u);
    if (MakesUnnamedFiles(folder.Path())) {
        EXPECT_EQ(seen.created[0], "picture.png");
        EXPECT_TRUE(seen.renamed.empty());
    } else {
        ExpectHiddenNameOfTheWriter(seen.created[0]);
        EXPECT_EQ(seen.renamed, std::vector<std::string>{"picture.png"});
    }
}

// A replacement, complete, takes a hidden name for the writer only to be renamed at once over
// the file it replaces (no file can take the name of another in one step).
TEST(AtomicFileTest, AReplacementIsNamedForTheWriterOnItsWay) {
    TemporaryFolder folder;
    WriteWholeFile(folder.Path() + "/picture.png", "old");
    std::string reason;
    bool written = false;
    const FolderEvents seen = WatchWrite(folder.Path(), "picture.png", reason, written);
    ASSERT_TRUE(written) << reason;
    ASSERT_EQ(seen.created.size(), 1u);
    ExpectHiddenNameOfTheWriter(seen.created[0]);
    EXPECT_EQ(seen.renamed, std::vector<std::string>{"picture.png"});
    EXPECT_EQ(folder.Entries(), std::vector<std::string>{"picture.png"});
}

TEST(AtomicFileTest, GetsTheModeOfAPlainNewFile) {
    TemporaryFolder folder;
    const std::string path = folder.Path() + "/p.png";
    const mode_t old = umask(022);
    std::string reason;
    const bool written = WriteFileAtomically(path, "x", kWriter, reason);
    umask(old);
    ASSERT_TRUE(written) << reason;
    struct stat st {};
    ASSERT_EQ(stat(path.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0644u);
}

TEST(AtomicFileTest, MissingFolderFailsWithItsReason) {
    TemporaryFolder folder;
    std::string reason;
    EXPECT_FALSE(WriteFileAtomically(folder.Path() + "/no/such/p.png", "x", kWriter, reason));
    EXPECT_EQ(reason, "No such file or directory");
    EXPECT_TRUE(folder.Entries().empty());
}

TEST(AtomicFileTest, AFileInPlaceOfTheFolderFails) {
    TemporaryFolder folder;
    WriteWholeFile(folder.Path() + "/plain", "");
    std::string reason;
    EXPECT_FALSE(WriteFileAtomically(folder.Path() + "/plain/p.png", "x", kWriter, reason));
    EXPECT_EQ(reason, "Not a directory");
    EXPECT_EQ(folder.Entries(), std::vector<std::string>{"plain"});
}

TEST(AtomicFileTest, AFolderInPlaceOfTheFileFailsAndCleansUp) {
    TemporaryFolder folder;
    ASSERT_EQ(mkdir((folder.Path() + "/p.png").c_str(), 0700), 0);
    std::string reason;
    EXPECT_FALSE(WriteFileAtomically(folder.Path() + "/p.png", "x", kWriter, reason));
    EXPECT_FALSE(reason.empty());
    EXPECT_EQ(folder.Entries(), std::vector<std::string>{"p.png"});
}

// What a write into a folder did, seen from outside the process that made it.
struct Attempt {
    bool written = false;
    std::string reason;
    std::string skipped;  // why the folder could not be made unwritable
};

// A folder that the process cannot write to: for root, one mounted read-only in a mount
// namespace of a child process's own (root may write into any folder of a writable file
// system); for anyone else, one without write permission.
Attempt WriteIntoUnwritableFolder(const std::string& folder) {
    if (geteuid() != 0) {
        Attempt attempt;
        chmod(folder.c_str(), 0500);
        attempt.written = WriteFileAtomically(folder + "/p.png", "x", kWriter, attempt.reason);
        chmod(folder.c_str(), 0700);
        return attempt;
    }
    int report[2];
    if (pipe(report) != 0) return {false, "", "no pipe"};
    const pid_t child = fork();
    if (child == 0) {
        close(report[0]);
        std::string message;
        if (unshare(CLONE_NEWNS) != 0 ||
            mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
            mount(folder.c_str(), folder.c_str(), nullptr, MS_BIND, nullptr) != 0 ||
            mount(nullptr, folder.c_str(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr) !=
                0) {
            message = std::string("S") + "no private read-only mount: " + std::strerror(errno);
        } else {
            std::string reason;
            message =
                (WriteFileAtomically(folder + "/p.png", "x", kWriter, reason) ? "W" : "F") + reason;
        }
        const ssize_t ignored = write(report[1], message.data(), message.size());
        static_cast<void>(ignored);
        _exit(0);
    }
    close(report[1]);
    std::string message;
    char buffer[256];
    for (ssize_t n; (n = read(report[0], buffer, sizeof buffer)) > 0;)
        message.append(buffer, static_cast<std::size_t>(n));
    close(report[0]);
    waitpid(child, nullptr, 0);
    if (message.empty()) return {false, "", "the child reported nothing"};
    if (message[0] == 'S') return {false, "", message.substr(1)};
    return {message[0] == 'W', message.substr(1), ""};
}

TEST(AtomicFileTest, UnwritableFolderFails) {
    TemporaryFolder folder;
    const Attempt attempt = WriteIntoUnwritableFolder(folder.Path());
    if (!attempt.skipped.empty()) GTEST_SKIP() << attempt.skipped;
    EXPECT_FALSE(attempt.written);
    EXPECT_EQ(attempt.reason, geteuid() == 0 ? "Read-only file system" : "Permission denied");
    EXPECT_TRUE(folder.Entries().empty());
}

// A folder nobody can create files in, not even root.
TEST(AtomicFileTest, FolderOfAPseudoFileSystemFails) {
    std::string reason;
    EXPECT_FALSE(WriteFileAtomically("/proc/self/pairlore-test.png", "x", kWriter, reason));
    EXPECT_FALSE(reason.empty());
    EXPECT_NE(access("/proc/self/pairlore-test.png", F_OK), 0);
}

mode_t ModeOf(const std::string& path) {
    struct stat st {};
    EXPECT_EQ(lstat(path.c_str(), &st), 0) << path;
    return st.st_mode;
}

std::string LinkTarget(const std::string& path) {
    char target[4096];
    const ssize_t n = readlink(path.c_str(), target, sizeof target);
    return n < 0 ? "" : std::string(target, static_cast<std::size_t>(n));
}

// A replaced file keeps its permissions, whatever the umask would give a new one. (Root may
// write a read-only file, and so replace it; no one else may: see the permission tests.)
TEST(AtomicFileTest, AReplacedFileKeepsItsMode) {
    for (const mode_t mode : {0600, 0640, 0604, 0755, 0444}) {
        if (mode == 0444 && geteuid() != 0) continue;
        SCOPED_TRACE(mode);
        TemporaryFolder folder;
        const std::string path = folder.Path() + "/picture.png";
        WriteWholeFile(path, "old");
        ASSERT_EQ(chmod(path.c_str(), mode), 0);
        const mode_t old = umask(022);
        std::string reason;
        const bool written = WriteFileAtomically(path, "new", kWriter, reason);
        umask(old);
        ASSERT_TRUE(written) << reason;
        EXPECT_EQ(ReadWholeFile(path), "new");
        EXPECT_EQ(ModeOf(path) & 07777, mode);
        EXPECT_EQ(folder.Entries(), std::vector<std::string>{"picture.png"});
    }
}

// Root replacing someone else's file leaves it theirs.
TEST(AtomicFileTest, AReplacedFileKeepsItsOwnerWhereAllowed) {
    if (geteuid() != 0) GTEST_SKIP() << "only root may give a file to someone else";
    TemporaryFolder folder;
    const std::string path = folder.Path() + "/picture.png";
    WriteWholeFile(path, "old");
    ASSERT_EQ(chown(path.c_str(), 4321, 8765), 0);
    std::string reason;
    ASSERT_TRUE(WriteFileAtomically(path, "new", kWriter, reason)) << reason;
    struct stat st {};
    ASSERT_EQ(stat(path.c_str(), &st), 0);
    EXPECT_EQ(st.st_uid, 4321u);
    EXPECT_EQ(st.st_gid, 8765u);
    EXPECT_EQ(ReadWholeFile(path), "new");
}

// A symbolic link stays, and the file it leads to is replaced, in its own folder.
TEST(AtomicFileTest, ALinkIsFollowedToTheFileItLeadsTo) {
    TemporaryFolder folder;
    const std::string base = folder.Path();
    ASSERT_EQ(mkdir((base + "/pictures").c_str(), 0700), 0);
    ASSERT_EQ(mkdir((base + "/links").c_str(), 0700), 0);
    WriteWholeFile(base + "/pictures/real.png", "old");
    ASSERT_EQ(chmod((base + "/pictures/real.png").c_str(), 0600), 0);
    ASSERT_EQ(symlink("../pictures/real.png", (base + "/links/relative").c_str()), 0);
    ASSERT_EQ(symlink((base + "/links/relative").c_str(), (base + "/links/chained").c_str()), 0);
    for (const std::string link : {"relative", "chained"}) {
        SCOPED_TRACE(link);
        std::string reason;
        const std::string data = "new through " + link;
        ASSERT_TRUE(WriteFileAtomically(base + "/links/" + link, data, kWriter, reason)) << reason;
        EXPECT_EQ(ReadWholeFile(base + "/pictures/real.png"), data);
        EXPECT_TRUE(S_ISLNK(ModeOf(base + "/links/" + link)));
        EXPECT_EQ(ModeOf(base + "/pictures/real.png") & 07777, 0600u);
        EXPECT_EQ(FolderEntries(base + "/pictures"), std::vector<std::string>{"real.png"});
        EXPECT_EQ(FolderEntries(base + "/links"),
                  (std::vector<std::string>{"chained", "relative"}));
    }
    EXPECT_EQ(LinkTarget(base + "/links/relative"), "../pictures/real.png");
}

// A link to a file not there yet makes the file; a loop of links is an error.
TEST(AtomicFileTest, ALinkToNothingMakesItsFileAndALoopFails) {
    TemporaryFolder folder;
    const std::string base = folder.Path();
    ASSERT_EQ(symlink("made.png", (base + "/link").c_str()), 0);
    std::string reason;
    ASSERT_TRUE(WriteFileAtomically(base + "/link", "made", kWriter, reason)) << reason;
    EXPECT_EQ(ReadWholeFile(base + "/made.png"), "made");
    EXPECT_TRUE(S_ISLNK(ModeOf(base + "/link")));
    ASSERT_EQ(symlink("loop-b", (base + "/loop-a").c_str()), 0);
    ASSERT_EQ(symlink("loop-a", (base + "/loop-b").c_str()), 0);
    EXPECT_FALSE(WriteFileAtomically(base + "/loop-a", "x", kWriter, reason));
    EXPECT_EQ(reason, "Too many levels of symbolic links");
    EXPECT_EQ(FolderEntries(base),
              (std::vector<std::string>{"link", "loop-a", "loop-b", "made.png"}));
}

// Character devices to write to: the null and the full device, as nodes of the test's own where
// the test may make them (so that a fault cannot replace the system's), else the system's.
struct Device {
    const char* system;
    unsigned major, minor;
    bool accepts;
    std::string reason;
};

const Device kDevices[] = {
    {"/dev/null", 1, 3, true, ""},
    {"/dev/full", 1, 7, false, "No space left on device"},
};

TEST(AtomicFileTest, ADeviceIsWrittenInPlace) {
    for (const Device& d : kDevices) {
        SCOPED_TRACE(d.system);
        TemporaryFolder folder;
        std::string device = folder.Path() + "/device";
        if (mknod(device.c_str(), S_IFCHR | 0666, makedev(d.major, d.minor)) != 0) {
            ASSERT_NE(geteuid(), 0u) << "root may make a device node: " << std::strerror(errno);
            device = d.system;  // no one else can replace it either
        }
        const std::string link = folder.Path() + "/link";
        ASSERT_EQ(symlink(device.c_str(), link.c_str()), 0);
        for (const std::string& path : {device, link}) {
            std::string reason;
            EXPECT_EQ(WriteFileAtomically(path, std::string(100000, 'x'), kWriter, reason),
                      d.accepts)
                << path;
            EXPECT_EQ(reason, d.reason) << path;
            EXPECT_TRUE(S_ISCHR(ModeOf(device))) << path;
        }
        EXPECT_TRUE(S_ISLNK(ModeOf(link)));
        EXPECT_EQ(folder.Entries().size(), device == d.system ? 1u : 2u);
    }
}

// A FIFO passes the data to whoever reads it, and stays a FIFO.
TEST(AtomicFileTest, AFifoIsWrittenInPlace) {
    TemporaryFolder folder;
    const std::string fifo = folder.Path() + "/pipe";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    // Open first without waiting, so that the writer finds a reader and nothing blocks.
    const int reader = open(fifo.c_str(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(reader, 0);
    const std::string data("\x89PNG\r\n\x1a\n\0picture", 16);
    std::string reason;
    EXPECT_TRUE(WriteFileAtomically(fifo, data, kWriter, reason)) << reason;
    char buffer[64] = {};
    const ssize_t n = read(reader, buffer, sizeof buffer);
    close(reader);
    EXPECT_EQ(std::string(buffer, static_cast<std::size_t>(std::max<ssize_t>(n, 0))), data);
    EXPECT_TRUE(S_ISFIFO(ModeOf(fifo)));
    EXPECT_EQ(folder.Entries(), std::vector<std::string>{"pipe"});
}

}  // namespace
