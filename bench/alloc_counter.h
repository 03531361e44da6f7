// Counts every allocation of a benchmark program, so a benchmark can report how
// many a frame makes (the hot loops should make none). Linked into every bench.
#pragma once

#include <atomic>

extern std::atomic<long> gAllocations;
