// Counts every allocation of a benchmark program, so a benchmark can report how
// many a frame makes (the hot loops should make none). Linked into every bench.
#pragma once

#include <atomic>

#include <benchmark/benchmark.h>

extern std::atomic<long> gAllocations;

// The allocations of a benchmark's counted frames: from construction, which
// comes after the warm-up, to Report. With VELMORA_ALLOC_TRACE=N in the
// environment, each of the first N of them also writes its call stack to
// stderr, to be read with addr2line -f -C -e BINARY.
class AllocationCount {
public:
    AllocationCount();
    // Sets the benchmark's allocs/frame counter and ends the tracing.
    void Report(benchmark::State& state);

private:
    long before_;
};
