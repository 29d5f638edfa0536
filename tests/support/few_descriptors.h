#pragma once
// A process with only a few file descriptors left, as under a low `ulimit -n`, for a test.

#include <sys/resource.h>

#include <vector>

class FewDescriptors {
  public:
    // Lowers the soft limit of open files to at most 256 and holds every free descriptor below
    // it but `left`. Destroyed, it gives them back and restores the limit.
    explicit FewDescriptors(int left);
    ~FewDescriptors();
    FewDescriptors(const FewDescriptors&) = delete;
    FewDescriptors& operator=(const FewDescriptors&) = delete;

    bool Holding() const { return holding_; }  // false when the limits could not be set

  private:
    rlimit old_{};
    std::vector<int> held_;
    bool holding_ = false;
};
