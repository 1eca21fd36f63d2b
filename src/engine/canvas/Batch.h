#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/type_precision.hpp>

#include "engine/gl/GpuBuffer.h"
#include "engine/gl/Shader.h"
#include "engine/gl/VertexArray.h"

namespace tarnwick {

class RenderTarget;
class Texture;

// The points p with dot(normal, p) >= offset.
struct HalfPlane {
    static HalfPlane Through(glm::vec2 point, glm::vec2 normal) {
        return {normal, glm::dot(normal, point)};
    }
    float DistanceTo(glm::vec2 point) const { return glm::dot(normal, point) - offset; }

    glm::vec2 normal;
    float offset;
};

// A textured quadrilateral and what is left of it after cuts. Cutting here, rather than with the
// device's scissor, lets everything on a screen share a draw call.
class Patch {
public:
    struct Corner {
        glm::vec2 position;
        // In pixels of the texture.
        glm::vec2 texel;
        // Premultiplied.
        glm::vec4 color;
    };

    Patch(glm::vec2 min, glm::vec2 max, glm::vec2 minTexel, glm::vec2 maxTexel,
          const glm::vec4& topColor, const glm::vec4& bottomColor);

    void Cut(const HalfPlane& keep);

    std::span<Corner> corners() { return {_corners.data(), _count}; }

private:
    // A cut adds at most one corner: two for a fill, four for the clip, and room for rounding.
    static constexpr size_t MOST_CORNERS = 12;

    std::array<Corner, MOST_CORNERS> _corners;
    size_t _count = 4;
};

// Gathers patches, in pixels of the target, and draws those that share a texture in one call.
class Batch {
public:
    Batch();

    void Begin(const RenderTarget& target);
    void Add(const Texture& texture, Patch& patch, bool greyed);
    void Flush();

private:
    struct Vertex {
        glm::vec2 position;
        glm::vec2 uv;
        glm::u8vec4 color;
        float grey;
    };

    Shader _shader;
    GpuBuffer _buffer{GpuBuffer::Usage::EVERY_FRAME};
    VertexArray _array;
    std::vector<Vertex> _vertices;
    const RenderTarget* _target = nullptr;
    const Texture* _texture = nullptr;
};

}  // namespace tarnwick
