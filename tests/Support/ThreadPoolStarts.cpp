// Counts the tasks that Qt hands to a thread pool: Qt's painting reaches the pool through this one function, which
// stands in for Qt's own and then calls it. Linked into the tests, it counts in the process; preloaded into a real
// program, it counts into the first bytes of the file that TILUKA_POOL_STARTS names, where a benchmark reads them.

#include "Support/ThreadPoolStarts.h"

#include <QThreadPool>

#include <atomic>
#include <cstdlib>
#include <dlfcn.h>
#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

namespace {

std::atomic<long>& counter() {
    static std::atomic<long> own;
    static std::atomic<long>* const shared = []() -> std::atomic<long>* {
        const char* path = std::getenv("TILUKA_POOL_STARTS");
        const int file = path ? open(path, O_RDWR) : -1;
        if (file < 0)
            return &own;
        void* bytes = mmap(nullptr, sizeof(std::atomic<long>), PROT_READ | PROT_WRITE, MAP_SHARED, file, 0);
        close(file);
        return bytes == MAP_FAILED ? &own : static_cast<std::atomic<long>*>(bytes);
    }();
    return *shared;
}

} // namespace

void QThreadPool::start(std::function<void()> functionToRun, int priority) {
    using Start = void (*)(QThreadPool*, std::function<void()>, int);
    static const auto qtStart = reinterpret_cast<Start>(dlsym(RTLD_NEXT, "_ZN11QThreadPool5startESt8functionIFvvEEi"));
    counter().fetch_add(1, std::memory_order_relaxed);
    qtStart(this, std::move(functionToRun), priority);
}

namespace Tests {

long threadPoolStarts() {
    return counter().load(std::memory_order_relaxed);
}

} // namespace Tests
