/*
 * Saves data by filling a temporary file and renaming it over the path, so that the old file stays
 * until the new one is complete. Mode, data, sync and close must all succeed before the rename; a
 * failure after creation removes the temporary file.
 */
#include "platform/atomic_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <vector>

namespace {

std::string FolderOf(const std::string& path) {
    const auto slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

// The mode a plainly created file would get: 0666 less the umask.
mode_t NewFileMode() {
    // The call reports the old mask only by setting a new one, so it is put back at once; 022
    // gives 0644.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

bool WriteAll(int fd, std::string_view data) {
    while (!data.empty()) {
        const ssize_t n = ::write(fd, data.data(), data.size());
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return false;
        data.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

bool Fail(std::string& reason, const char* temporary = nullptr, int fd = -1) {
    // The reason is taken first, since close and unlink may change errno.
    reason = std::strerror(errno);
    if (fd >= 0) ::close(fd);
    if (temporary != nullptr) ::unlink(temporary);
    return false;
}

}  // namespace

bool WriteFileAtomically(const std::string& path, std::string_view data, std::string& reason) {
    // The same folder keeps both names on one file system, which rename needs.
    const std::string pattern = FolderOf(path) + "/.pairlore-cli-XXXXXX";
    std::vector<char> temporary(pattern.begin(), pattern.end());
    temporary.push_back('\0');
    const int fd = ::mkstemp(temporary.data());
    if (fd < 0) return Fail(reason);
    const char* name = temporary.data();
    if (::fchmod(fd, NewFileMode()) != 0 || !WriteAll(fd, data) || ::fsync(fd) != 0) {
        return Fail(reason, name, fd);
    }
    if (::close(fd) != 0) return Fail(reason, name);
    if (::rename(name, path.c_str()) != 0) return Fail(reason, name);
    return true;
}
