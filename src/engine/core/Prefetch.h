#pragma once

#include <cstddef>

namespace tarnwick {

// Walks over thousands of objects scattered on the heap wait for memory at every one of them.
// Asking for the object a few places ahead lets those waits overlap.
inline constexpr size_t PREFETCH_AHEAD = 8;

inline void Prefetch(const void* address) { __builtin_prefetch(address); }

}  // namespace tarnwick
