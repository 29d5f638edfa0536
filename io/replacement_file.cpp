#include "io/replacement_file.h"

#include <fcntl.h>
#include <sys/random.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstring>

#include "io/held_signals.h"
#include "io/path_folder.h"
#include "io/write_all.h"

namespace {

constexpr int kNameAttempts = 100;

// Why a file that may be written is still not replaced: it is never written in place, where
// an interruption or a full disk would leave it half written.
constexpr const char* kFolderClosed =
    "Permission denied: its folder takes no new file to replace it with, and it is not written "
    "in place";
constexpr const char* kOwnerNotKept =
    "Operation not permitted: a file replacing it could not keep its owner and group";

bool Fail(std::string& reason, int fd = -1) {
    reason = std::strerror(errno);
    if (fd >= 0) ::close(fd);
    return false;
}

// The mode a plainly created file would get: 0666 less the umask.
mode_t NewFileMode() {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

// The new file gets what the replaced file had: the owner and group first, since a change of
// owner clears the set-id bits, which are not kept anyway.
bool TakeOver(int fd, const struct stat* replaced, std::string& reason) {
    if (replaced == nullptr) return ::fchmod(fd, NewFileMode()) == 0 || Fail(reason);
    struct stat made {};
    if (::fstat(fd, &made) != 0) return Fail(reason);
    if ((made.st_uid != replaced->st_uid || made.st_gid != replaced->st_gid) &&
        ::fchown(fd, replaced->st_uid, replaced->st_gid) != 0) {
        if (errno != EPERM) return Fail(reason);
        reason = kOwnerNotKept;
        return false;
    }
    return ::fchmod(fd, replaced->st_mode & 0777) == 0 || Fail(reason);
}

bool Fill(int fd, std::string_view data, const struct stat* replaced, std::string& reason) {
    if (!TakeOver(fd, replaced, reason)) return false;
    return (WriteAll(fd, data) && ::fsync(fd) == 0) || Fail(reason);
}

// Why a new file cannot be made in the folder.
bool FailMaking(const struct stat* replaced, std::string& reason) {
    if (replaced != nullptr && errno == EACCES) {
        reason = kFolderClosed;
        return false;
    }
    return Fail(reason);
}

std::string HiddenName(const std::string& folder, std::string_view writer) {
    static constexpr char kLetters[] =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    std::uint64_t random = 0;
    if (::getrandom(&random, sizeof random, GRND_NONBLOCK) != static_cast<ssize_t>(sizeof random)) {
        // Without the kernel's randomness a name that differs from the last one will do: a
        // taken one is only tried again.
        static std::uint64_t counter = 0;
        random = (static_cast<std::uint64_t>(::getpid()) << 32) + ++counter;
        random *= 0x9E3779B97F4A7C15u;
    }
    std::string name = folder + "/." + std::string(writer) + "-";
    for (int i = 0; i < 6; ++i, random /= sizeof kLetters - 1)
        name += kLetters[random % (sizeof kLetters - 1)];
    return name;
}

// Gives the unnamed file `fd` the name `path`: directly where the process may, else through its
// link in /proc. ENOENT when neither way is open.
bool LinkUnnamed(int fd, const std::string& path) {
    if (::linkat(fd, "", AT_FDCWD, path.c_str(), AT_EMPTY_PATH) == 0) return true;
    if (errno == EEXIST) return false;
    const std::string self = "/proc/self/fd/" + std::to_string(fd);
    return ::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, path.c_str(), AT_SYMLINK_FOLLOW) == 0;
}

enum class Naming { kNamed, kFailed, kNoWay };

// The unnamed file becomes `target`: a new one at once, one that replaces another through a
// hidden name that lives only between two calls, with the ending signals held.
Naming NameUnnamed(int fd, const std::string& target, std::string_view writer, bool replacing,
                   std::string& reason) {
    if (!replacing && LinkUnnamed(fd, target)) return Naming::kNamed;
    if (!replacing && errno != EEXIST) return errno == ENOENT ? Naming::kNoWay : Naming::kFailed;
    const HeldSignals held;
    std::string hidden;
    for (int attempt = 0;; ++attempt) {
        hidden = HiddenName(FolderOf(target), writer);
        if (LinkUnnamed(fd, hidden)) break;
        if (errno == ENOENT) return Naming::kNoWay;
        if (errno != EEXIST || attempt == kNameAttempts) {
            Fail(reason);
            return Naming::kFailed;
        }
    }
    if (::rename(hidden.c_str(), target.c_str()) == 0) return Naming::kNamed;
    Fail(reason);
    ::unlink(hidden.c_str());
    return Naming::kFailed;
}

// Where no unnamed file can be made or named: a hidden named one, which the ending signals do
// not interrupt between its making and its renaming or removal.
bool ReplaceThroughNamedFile(const std::string& target, std::string_view data,
                             std::string_view writer, const struct stat* replaced,
                             std::string& reason) {
    const HeldSignals held;
    std::string pattern = FolderOf(target) + "/." + std::string(writer) + "-XXXXXX";
    const int fd = ::mkostemp(pattern.data(), O_CLOEXEC);
    if (fd < 0) return FailMaking(replaced, reason);
    const char* name = pattern.c_str();
    if (!Fill(fd, data, replaced, reason)) {
        ::close(fd);
        ::unlink(name);
        return false;
    }
    if (::close(fd) == 0 && ::rename(name, target.c_str()) == 0) return true;
    Fail(reason);
    ::unlink(name);
    return false;
}

// O_TMPFILE is new to some kernels and unknown to some file systems.
bool NoUnnamedFiles(int error) {
    return error == EOPNOTSUPP || error == EISDIR || error == EINVAL;
}

}  // namespace

bool ReplaceWhole(const std::string& target, std::string_view data, std::string_view writer,
                  const struct stat* replaced, std::string& reason) {
    const int fd = ::open(FolderOf(target).c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600);
    if (fd < 0 && NoUnnamedFiles(errno)) {
        return ReplaceThroughNamedFile(target, data, writer, replaced, reason);
    }
    if (fd < 0) return FailMaking(replaced, reason);
    if (!Fill(fd, data, replaced, reason)) {
        ::close(fd);
        return false;
    }
    const Naming named = NameUnnamed(fd, target, writer, replaced != nullptr, reason);
    ::close(fd);
    if (named == Naming::kNoWay) {
        return ReplaceThroughNamedFile(target, data, writer, replaced, reason);
    }
    return named == Naming::kNamed;
}
