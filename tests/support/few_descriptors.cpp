#include "tests/support/few_descriptors.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

namespace {

constexpr rlim_t kLowLimit = 256;

}  // namespace

FewDescriptors::FewDescriptors(int left) {
    if (getrlimit(RLIMIT_NOFILE, &old_) != 0) return;
    rlimit low = old_;
    if (low.rlim_cur == RLIM_INFINITY || low.rlim_cur > kLowLimit) low.rlim_cur = kLowLimit;
    if (setrlimit(RLIMIT_NOFILE, &low) != 0) return;
    for (;;) {
        const int fd = open("/dev/null", O_RDONLY | O_CLOEXEC);
        if (fd < 0) break;
        held_.push_back(fd);
    }
    const bool full = errno == EMFILE;
    for (int i = 0; i < left && !held_.empty(); ++i) {
        close(held_.back());
        held_.pop_back();
    }
    holding_ = full && !held_.empty();
}

FewDescriptors::~FewDescriptors() {
    for (const int fd : held_)
        close(fd);
    setrlimit(RLIMIT_NOFILE, &old_);
}
