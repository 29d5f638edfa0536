/*
 * Cuts a path at its last slash: "a/b/" gives "a/b".
 */
#include "io/path_folder.h"

std::string FolderOf(const std::string& path) {
    const auto slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}
