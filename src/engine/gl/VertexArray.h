#pragma once

#include <cstddef>
#include <initializer_list>

#include "engine/gl/GlObject.h"

namespace tarnwick {

class GpuBuffer;

// One input of a vertex shader, and where it lies in a vertex or an instance.
struct VertexAttribute {
    enum class Type { FLOAT, UNIT_BYTE };

    int location;
    int components;
    size_t offset;
    Type type = Type::FLOAT;
};

// Ties buffers to a shader's inputs and draws triangles from them, counted in FrameStats.
class VertexArray {
public:
    void SetVertices(const GpuBuffer& buffer, size_t stride,
                     std::initializer_list<VertexAttribute> attributes);
    void SetInstances(const GpuBuffer& buffer, size_t stride,
                      std::initializer_list<VertexAttribute> attributes);
    void SetIndices(const GpuBuffer& buffer);

    // `count` and `first` are in indices if there are any, else in vertices.
    void Draw(size_t count, size_t instances = 1, size_t first = 0) const;

private:
    GlObject _array{GlObject::Kind::VERTEX_ARRAY};
    bool _indexed = false;
};

}  // namespace tarnwick
