#include "io/atomic_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstring>
#include <vector>

#include "io/write_all.h"

namespace {

constexpr int kMaxLinks = 40;  // as many as the kernel follows in one path

std::string FolderOf(const std::string& path) {
    const auto slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

// The mode a plainly created file would get: 0666 less the umask.
mode_t NewFileMode() {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

bool Fail(std::string& reason, const char* temporary = nullptr, int fd = -1) {
    reason = std::strerror(errno);
    if (fd >= 0) ::close(fd);
    if (temporary != nullptr) ::unlink(temporary);
    return false;
}

// Where a chain of symbolic links from `path` ends: a path that is no link (and may not exist),
// in whose folder the replacement is made.
bool FollowLinks(std::string& path, std::string& reason) {
    for (int links = 0; links < kMaxLinks; ++links) {
        struct stat st {};
        if (::lstat(path.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return true;
        std::vector<char> target(PATH_MAX);
        const ssize_t n = ::readlink(path.c_str(), target.data(), target.size());
        if (n < 0) return Fail(reason);
        const std::string link(target.data(), static_cast<std::size_t>(n));
        if (link.starts_with('/')) {
            path = link;
        } else {
            path = FolderOf(path);
            path += '/';
            path += link;
        }
    }
    errno = ELOOP;
    return Fail(reason);
}

// A device or FIFO takes the data as it comes, as it would from any program.
bool WriteInPlace(const std::string& path, std::string_view data, std::string& reason) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return Fail(reason);
    if (!WriteAll(fd, data)) return Fail(reason, nullptr, fd);
    return ::close(fd) == 0 || Fail(reason);
}

// The temporary file gets what the replaced file had: the owner first, since a change of owner
// clears the set-id bits, which are not kept anyway.
bool TakeOver(int fd, const struct stat* replaced) {
    if (replaced == nullptr) return ::fchmod(fd, NewFileMode()) == 0;
    // Only root may give a file away; anyone else keeps their own.
    if (::fchown(fd, replaced->st_uid, replaced->st_gid) != 0 && errno != EPERM) return false;
    return ::fchmod(fd, replaced->st_mode & 0777) == 0;
}

bool ReplaceWhole(const std::string& path, std::string_view data, std::string_view writer,
                  const struct stat* replaced, std::string& reason) {
    std::string pattern = FolderOf(path);
    pattern += "/.";
    pattern += writer;
    pattern += "-XXXXXX";
    std::vector<char> temporary(pattern.begin(), pattern.end());
    temporary.push_back('\0');
    const int fd = ::mkostemp(temporary.data(), O_CLOEXEC);
    if (fd < 0) return Fail(reason);
    const char* name = temporary.data();
    if (!TakeOver(fd, replaced) || !WriteAll(fd, data) || ::fsync(fd) != 0) {
        return Fail(reason, name, fd);
    }
    if (::close(fd) != 0) return Fail(reason, name);
    if (::rename(name, path.c_str()) != 0) return Fail(reason, name);
    return true;
}

}  // namespace

bool WriteFileAtomically(const std::string& path, std::string_view data, std::string_view writer,
                         std::string& reason) {
    // stat follows every link, those of /proc/self/fd to pipes and terminals too.
    struct stat st {};
    const bool exists = ::stat(path.c_str(), &st) == 0;
    if (exists && S_ISDIR(st.st_mode)) {
        errno = EISDIR;
        return Fail(reason);
    }
    if (exists && !S_ISREG(st.st_mode)) return WriteInPlace(path, data, reason);
    std::string target = path;
    if (!FollowLinks(target, reason)) return false;
    return ReplaceWhole(target, data, writer, exists ? &st : nullptr, reason);
}
