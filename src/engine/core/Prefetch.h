#pragma once

#include <cstddef>

namespace tarnwick {

// Walks over thousands of objects scattered on the heap wait for memory at every one of them.
// Asking for the object a few places ahead lets those waits overlap.
inline constexpr size_t PREFETCH_AHEAD = 8;

inline void Prefetch(const void* address) { __builtin_prefetch(address); }

// The cache lines that `bytes` from `address` lie on; none for a null address.
inline void Prefetch(const void* address, size_t bytes) {
    constexpr size_t LINE = 64;
    if (!address) return;
    const auto* first = static_cast<const std::byte*>(address);
    for (size_t offset = 0; offset < bytes; offset += LINE) __builtin_prefetch(first + offset);
}

}  // namespace tarnwick
