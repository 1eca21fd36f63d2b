#pragma once

#include <cstddef>
#include <iterator>

#include "engine/gl/GlObject.h"

namespace tarnwick {

// Vertices, instances or 32-bit indices in the memory of the graphics device.
class GpuBuffer {
public:
    enum class Usage { STATIC, EVERY_FRAME };

    explicit GpuBuffer(Usage usage = Usage::STATIC) : _usage(usage) {}

    // Replaces the contents.
    void Upload(const void* data, size_t bytes);
    template <class Items>
    void Upload(const Items& items) {
        Upload(std::data(items), std::size(items) * sizeof(*std::data(items)));
    }

    unsigned id() const { return _buffer.id(); }

private:
    GlObject _buffer{GlObject::Kind::BUFFER};
    Usage _usage;
};

}  // namespace tarnwick
