#pragma once
// Work shared out among a few threads, each on a small stack of the program's own, taken before
// any thread starts and given back when all are done. A thread the system will not give is
// worked on the calling thread. So the work takes the same memory, and fails for want of it in
// the same way, whether the system gives every thread, some or none, as long as `work` itself
// takes no memory while it runs.

#include <cstddef>
#include <functional>

// work(0) on the calling thread and work(1) ... work(count - 1) on threads of their own, all
// done before it returns.
void RunOnThreads(std::size_t count, const std::function<void(std::size_t)>& work);
