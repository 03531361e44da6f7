/*
 * Replaces global operator new and delete so that successful allocations bump one process-wide
 * counter. The operator new forms hand their block to Counted, which also prints a call stack
 * while the trace budget lasts. AllocationCount reads the counter at construction and again in
 * Report, and publishes the difference per iteration.
 */
#include "alloc_counter.h"

#include <execinfo.h>
#include <unistd.h>

#include <cstdlib>
#include <new>

std::atomic<long> gAllocations{0};

namespace {

std::atomic<long> gTraceLeft{0};
thread_local bool tTracing = false;  // the stack walk may allocate itself

void TraceAllocation() {
    if (tTracing || gTraceLeft.load(std::memory_order_relaxed) <= 0) return;
    // Threads can pass the check above together; fetch_sub returns the old value, so with 1 left
    // one sees 1 and traces, the other sees 0.
    if (gTraceLeft.fetch_sub(1) <= 0) return;
    tTracing = true;
    void* frames[48];
    const int n = backtrace(frames, 48);
    static const char kHead[] = "-- allocation in the counted frames:\n";
    (void)!write(STDERR_FILENO, kHead, sizeof kHead - 1);
    backtrace_symbols_fd(frames, n, STDERR_FILENO);
    tTracing = false;
}

void* Counted(void* p) {
    if (!p) throw std::bad_alloc();
    ++gAllocations;
    TraceAllocation();
    return p;
}

}  // namespace

AllocationCount::AllocationCount() {
    if (const char* n = std::getenv("VELMORA_ALLOC_TRACE")) {
        void* warm[1];
        backtrace(warm, 1);  // loads the unwinder now, not inside a counted frame
        gTraceLeft = std::atol(n);
    }
    before_ = gAllocations;
}

void AllocationCount::Report(benchmark::State& state) {
    // Read first, since adding the counter below can itself allocate.
    const long counted = gAllocations - before_;
    gTraceLeft = 0;
    state.counters["allocs/frame"] =
        benchmark::Counter(static_cast<double>(counted), benchmark::Counter::kAvgIterations);
}

// note: GCC takes the replaced operators' malloc/free pairing for a mismatch.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t n) { return Counted(std::malloc(n ? n : 1)); }
void* operator new(std::size_t n, std::align_val_t a) {
    const std::size_t align = static_cast<std::size_t>(a);
    // aligned_alloc wants a multiple of the alignment: 20 bytes at 16 become 32.
    return Counted(std::aligned_alloc(align, ((n ? n : 1) + align - 1) / align * align));
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete(void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
