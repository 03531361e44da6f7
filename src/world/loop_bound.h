// The bound of the per-frame loops over a fixed store: the kind's last index,
// never past the end of its array (a last index is -1 for an empty kind).
#pragma once

#include <array>
#include <cstddef>

template <typename Rec, std::size_t N>
constexpr int LoopEnd(const std::array<Rec, N>&, float last) {
    return last < static_cast<float>(N) ? static_cast<int>(last) : static_cast<int>(N) - 1;
}
