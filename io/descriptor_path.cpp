/*
 * Tells whether a path lies in /proc and whether it stands for a descriptor of this process: the
 * last part of the path gives a candidate number, which device and inode must then confirm.
 */
#include "io/descriptor_path.h"

#include <sys/stat.h>
#include <sys/statfs.h>

#include <linux/magic.h>
#include <charconv>

#include "io/path_folder.h"

bool IsProcEntry(const std::string& path) {
    struct statfs fs {};
    return ::statfs(FolderOf(path).c_str(), &fs) == 0 && fs.f_type == PROC_SUPER_MAGIC;
}

int OwnDescriptorNamedBy(const std::string& path) {
    const auto slash = path.rfind('/');
    const std::string_view name =
        slash == std::string::npos ? path : std::string_view(path).substr(slash + 1);
    int fd = -1;
    const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), fd);
    // The whole name must be a number: "12" gives 12, but "12a" and "stdout" give -1.
    if (error != std::errc() || end != name.data() + name.size() || name.empty() || fd < 0) {
        return -1;
    }
    // The same number in another process's folder may be another file: only the file itself
    // tells.
    struct stat linked {};
    struct stat own {};
    if (::stat(path.c_str(), &linked) != 0 || ::fstat(fd, &own) != 0) return -1;
    return linked.st_dev == own.st_dev && linked.st_ino == own.st_ino ? fd : -1;
}
