// Whose files may be replaced: never one the writer could not write, nor one whose owner and
// group its replacement could not keep; the file is then left as it was, and the reason says
// why. Run as an ordinary user: root's tests take the user nobody.

#include <grp.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <optional>
#include <string>

#include "io/atomic_file.h"
#include "tests/support/run_program.h"

namespace {

constexpr std::string_view kWriter = "io-test";
// Serves as both user and group id, so the child's files are expected to carry 65534 in both
// places.
constexpr uid_t kNobody = 65534;
// Ownership is set by number, so no account with this id has to exist; it must differ from
// kNobody, or another's file would be the user's own.
constexpr uid_t kSomeoneElse = 4321;
constexpr gid_t kAnotherGroup = 4321;

// Whose a folder or file is: the user writing, or someone else.
enum class Owner { kUser, kOther, kUserInAnotherGroup };

// With no fileOwner the fileMode is ignored, and the file exists afterwards just when written is
// true. The reason is compared as a whole string, empty on success.
struct PermissionCase {
    const char* what;
    Owner folderOwner;
    mode_t folderMode;
    std::optional<Owner> fileOwner;  // none: no file there yet
    mode_t fileMode;
    bool written;
    std::string reason;
};

const std::string kFolderClosed =
    "Permission denied: its folder takes no new file to replace it with, and it is not written "
    "in place";
const std::string kOwnerNotKept =
    "Operation not permitted: a file replacing it could not keep its owner and group";

// Run as an ordinary user, the first two rows are the ones that execute; the rest need root to
// give a folder or file to someone else.
const PermissionCase kCases[] = {
    {"own writable file", Owner::kUser, 0755, Owner::kUser, 0644, true, ""},
    {"own read-only file", Owner::kUser, 0755, Owner::kUser, 0444, false, "Permission denied"},
    {"another's world-writable file", Owner::kUser, 0755, Owner::kOther, 0666, false,
     kOwnerNotKept},
    {"own file of a group not the user's", Owner::kUser, 0755, Owner::kUserInAnotherGroup, 0664,
     false, kOwnerNotKept},
    {"own writable file in another's folder", Owner::kOther, 0755, Owner::kUser, 0644, false,
     kFolderClosed},
    {"another's 0666 file in a sticky folder", Owner::kOther, 01777, Owner::kOther, 0666, false,
     kOwnerNotKept},
    {"new file in a sticky folder", Owner::kOther, 01777, std::nullopt, 0, true, ""},
    {"new file in another's folder", Owner::kOther, 0755, std::nullopt, 0, false,
     "Permission denied"},
};

bool AsRoot() {
    return geteuid() == 0;
}

// The id a newly made file should have: under root the write happens in a child that has become
// nobody, otherwise in this process.
uid_t UserId() {
    return AsRoot() ? kNobody : geteuid();
}

gid_t UserGroup() {
    return AsRoot() ? kNobody : getegid();
}

bool NeedsSomeoneElse(const PermissionCase& c) {
    return c.folderOwner != Owner::kUser || (c.fileOwner && *c.fileOwner != Owner::kUser);
}

// kOther changes both user and group, kUserInAnotherGroup the group alone. Without root the chown
// is skipped, since the cases that reach here are then all kUser. The mode is set by chmod, so the
// umask has no say in it.
void Own(const std::string& path, Owner owner, mode_t mode) {
    if (AsRoot()) {
        const uid_t uid = owner == Owner::kOther ? kSomeoneElse : kNobody;
        const gid_t gid = owner == Owner::kUser ? kNobody : kAnotherGroup;
        ASSERT_EQ(chown(path.c_str(), uid, gid), 0) << path;
    }
    ASSERT_EQ(chmod(path.c_str(), mode), 0) << path;
}

// The write as the user: root's in a child that has become nobody.
std::pair<bool, std::string> WriteAsUser(const std::string& path) {
    if (!AsRoot()) {
        std::string reason;
        const bool written = WriteFileAtomically(path, "new", kWriter, reason);
        return {written, reason};
    }
    // The child cannot hand back a pair, so it sends one string through a pipe: a letter for the
    // outcome, then the reason.
    int report[2];
    if (pipe(report) != 0) return {false, "no pipe"};
    const pid_t child = fork();
    if (child == 0) {
        close(report[0]);
        std::string message = "Fcannot become nobody";
        // The order matters: after setuid the process may no longer change its groups. Dropping
        // the supplementary groups keeps root's from granting access that nobody lacks.
        if (setgroups(0, nullptr) == 0 && setgid(kNobody) == 0 && setuid(kNobody) == 0) {
            // A new file is expected to be 0644, which is what 022 leaves of 0666, whatever umask
            // the test was started with.
            umask(022);
            std::string reason;
            // A refusal for a closed folder travels as "FPermission denied", a success as a bare
            // "W".
            message = (WriteFileAtomically(path, "new", kWriter, reason) ? "W" : "F") + reason;
        }
        const ssize_t ignored = write(report[1], message.data(), message.size());
        static_cast<void>(ignored);
        // Returning would carry on the test loop in the child as a second copy; _exit also skips
        // the exit handlers and buffered output inherited from the parent.
        _exit(0);
    }
    // While the parent holds a write end, its read would not see the end of the data and the loop
    // below would block.
    close(report[1]);
    std::string message;
    char buffer[512];
    for (ssize_t n; (n = read(report[0], buffer, sizeof buffer)) > 0;)
        message.append(buffer, static_cast<std::size_t>(n));
    close(report[0]);
    waitpid(child, nullptr, 0);
    // Guards the substr below, which throws on an empty string.
    if (message.empty()) return {false, "the child reported nothing"};
    return {message[0] == 'W', message.substr(1)};
}

TEST(PermissionTest, OnlyAFileTheUserMayWriteAndKeepIsReplaced) {
    for (const PermissionCase& c : kCases) {
        SCOPED_TRACE(c.what);
        if (NeedsSomeoneElse(c) && !AsRoot()) continue;  // only root can set the case up
        TemporaryFolder top;
        // Lets nobody pass through the top folder to reach the one under test.
        ASSERT_EQ(chmod(top.Path().c_str(), 0755), 0);
        const std::string folder = top.Path() + "/pictures";
        ASSERT_EQ(mkdir(folder.c_str(), 0700), 0);
        const std::string file = folder + "/picture.png";
        struct stat before {};
        if (c.fileOwner) {
            WriteWholeFile(file, "old");
            Own(file, *c.fileOwner, c.fileMode);
            ASSERT_EQ(stat(file.c_str(), &before), 0);
        }
        // The folder gets its owner and mode after the file is in place, just before the write.
        Own(folder, c.folderOwner, c.folderMode);
        const auto [written, reason] = WriteAsUser(file);
        chmod(folder.c_str(), 0777);
        EXPECT_EQ(written, c.written);
        EXPECT_EQ(reason, c.reason);
        const std::vector<std::string> one{"picture.png"};
        // The full listing also shows a temporary file left behind by a refused or finished write.
        EXPECT_EQ(FolderEntries(folder),
                  c.written || c.fileOwner ? one : std::vector<std::string>{});
        struct stat after {};
        // A refused new file leaves nothing to stat or read.
        if (!c.written && !c.fileOwner) continue;
        ASSERT_EQ(stat(file.c_str(), &after), 0);
        EXPECT_EQ(ReadWholeFile(file), c.written ? "new" : "old");
        if (c.fileOwner) {
            EXPECT_EQ(after.st_uid, before.st_uid);
            EXPECT_EQ(after.st_gid, before.st_gid);
            // The mask drops the file type bits, so a regular file's 0100644 compares as 0644.
            EXPECT_EQ(after.st_mode & 07777, c.fileMode);
        } else {
            EXPECT_EQ(after.st_uid, UserId());
            EXPECT_EQ(after.st_gid, UserGroup());
            EXPECT_EQ(after.st_mode & 07777, 0644u);
        }
    }
}

}  // namespace
