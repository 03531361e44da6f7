// One rule for every fixed store indexed by a number that comes from the data
// (a slot, a ring position, a last index): an index outside the store is an
// engine::Error naming the store, never a read or write past its end.
// Placement past a kind's capacity has its own, friendlier report (NextSlot in
// world/placement.cpp and enemies/models.cpp); this is the rule for the rest.
#pragma once

#include <array>
#include <cstddef>

#include "engine/types.h"

[[noreturn]] void ThrowOutsideStore(const char* store, double index, std::size_t size);

// Slot `index` of `store`.
template <typename T, std::size_t N>
T& At(std::array<T, N>& store, int index, const char* what) {
    if (index < 0 || index >= static_cast<int>(N)) ThrowOutsideStore(what, index, N);
    return store[static_cast<std::size_t>(index)];
}

template <typename T, std::size_t N>
const T& At(const std::array<T, N>& store, int index, const char* what) {
    if (index < 0 || index >= static_cast<int>(N)) ThrowOutsideStore(what, index, N);
    return store[static_cast<std::size_t>(index)];
}

// The bound of a per-frame loop 0..last over a store: the kind's last index
// (-1 when empty; a Single holding a whole number for the enemy kinds), checked
// once, so the loop body may index the store directly.
template <typename T, std::size_t N>
int LoopEnd(const std::array<T, N>&, float last, const char* what) {
    if (!(last >= -1 && last < static_cast<float>(N))) ThrowOutsideStore(what, last, N);
    return static_cast<int>(last);
}
