// A stand-in for the picture module, planted where the program must not look for code: loaded,
// it leaves a mark in the working directory, and it says it wrote the picture.

#include <fcntl.h>
#include <unistd.h>

#include <cstddef>

namespace {

__attribute__((constructor)) void LeaveAMark() {
    const int fd = open("planted-code-ran", O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
    if (fd >= 0) close(fd);
}

}  // namespace

extern "C" __attribute__((visibility("default"))) int pairlore_write_result_png(
    int, char, const char*, const char*, const char*, int, char*, std::size_t) {
    return 0;
}
