#include "group/worker_threads.h"

#include <pthread.h>
#include <sys/mman.h>
#include <unistd.h>

#include <vector>

namespace {

// Far more than the work's few frames need, even under the sanitizers; the default stack of
// eight megabytes a thread would count eight times as much against a limit of the address space.
constexpr std::size_t kStackBytes = std::size_t{1} << 20;

struct Task {
    const std::function<void(std::size_t)>* work;
    std::size_t index;
};

void* RunTask(void* task) {
    const Task& t = *static_cast<const Task*>(task);
    (*t.work)(t.index);
    return nullptr;
}

// The stacks of `count` threads in one mapping, each above a page that is never to be touched,
// so that running past a stack's end faults rather than writes over another's.
class Stacks {
  public:
    explicit Stacks(std::size_t count)
        : page_(static_cast<std::size_t>(::sysconf(_SC_PAGESIZE))),
          size_(count * (page_ + kStackBytes)) {
        if (count == 0) return;
        void* base = ::mmap(nullptr, size_, PROT_READ | PROT_WRITE,
                            MAP_PRIVATE | MAP_ANONYMOUS | MAP_STACK, -1, 0);
        if (base == MAP_FAILED) return;
        base_ = static_cast<char*>(base);
        for (std::size_t i = 0; i < count; ++i)
            ::mprotect(base_ + i * (page_ + kStackBytes), page_, PROT_NONE);
    }
    ~Stacks() {
        if (base_ != nullptr) ::munmap(base_, size_);
    }
    Stacks(const Stacks&) = delete;
    Stacks& operator=(const Stacks&) = delete;

    bool Taken() const { return base_ != nullptr; }
    void* Stack(std::size_t i) const { return base_ + i * (page_ + kStackBytes) + page_; }

  private:
    std::size_t page_;
    std::size_t size_;
    char* base_ = nullptr;
};

}  // namespace

void RunOnThreads(std::size_t count, const std::function<void(std::size_t)>& work) {
    const std::size_t others = count > 0 ? count - 1 : 0;
    const Stacks stacks(others);
    std::vector<Task> tasks(others);
    std::vector<pthread_t> started;
    std::vector<std::size_t> unstarted;
    started.reserve(others);
    unstarted.reserve(others);
    for (std::size_t i = 0; i < others; ++i) {
        tasks[i] = {&work, i + 1};
        pthread_attr_t attributes;
        bool made = stacks.Taken() && ::pthread_attr_init(&attributes) == 0;
        if (made) {
            pthread_t thread;
            made = ::pthread_attr_setstack(&attributes, stacks.Stack(i), kStackBytes) == 0 &&
                   ::pthread_create(&thread, &attributes, RunTask, &tasks[i]) == 0;
            ::pthread_attr_destroy(&attributes);
            if (made) started.push_back(thread);
        }
        if (!made) unstarted.push_back(i + 1);
    }
    if (count > 0) work(0);
    for (const std::size_t index : unstarted)
        work(index);
    for (const pthread_t thread : started)
        ::pthread_join(thread, nullptr);
}
