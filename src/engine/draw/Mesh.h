#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/draw/Extent.h"
#include "engine/draw/Primitive.h"

namespace tarnwick {

// Triangles ready for the graphics device, clockwise when seen from the front.
struct Geometry {
    // Kept in the alpha byte of a vertex's colour.
    enum class Shading : uint8_t { INK = 0, UNLIT = 128, TOON = 255 };

    struct Vertex {
        Vec3 position;
        // For ink, the way that the vertex is pushed out, longer than 1 at a sharp corner.
        Vec3 normal;
        glm::vec<4, uint8_t> color;
    };

    std::vector<Vertex> vertices;
    // The bodies come first, so that the depth test spares most of the ink hulls' pixels.
    std::vector<uint32_t> indices;
};

// The primitives of one node, merged with their outlines so that one call draws them all. Every
// copy of a template shares its meshes.
class Mesh {
public:
    explicit Mesh(List<Primitive> primitives) : _primitives(std::move(primitives)) {}

    // A close-up, for the UI, has rounder curves than a battle can afford.
    Geometry Build(bool closeUp) const;
    const Extent& extent() const;

private:
    List<Primitive> _primitives;
    mutable std::optional<Extent> _extent;
};

}  // namespace tarnwick
