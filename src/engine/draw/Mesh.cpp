/*
 * Merges a node's primitives into one list of vertices and indices, and measures them. Placed
 * brings a primitive's surface into the node's space; Build appends it, smooth or faceted, and
 * sets aside a Hull for each closed one with ink, to append after all the bodies. The extent is
 * measured on the same placed surfaces when first asked for, then kept.
 */
#include "engine/draw/Mesh.h"

#include <algorithm>
#include <map>

#include "engine/draw/Surface.h"

namespace tarnwick {
namespace {

constexpr float CLOSE_UP_DETAIL = 2.4f;
constexpr float WELD_DISTANCE = 1e-4f;
// Holds the spike of ink at a needle's point to 1 / this of the outline's width.
constexpr float LEAST_MITRE_COSINE = 0.6f;

// Left at its full length, twice the triangle's area, by which Placed finds the empty ones.
Vec3 FaceNormal(const Surface& surface, const std::array<uint32_t, 3>& triangle) {
    const Vec3 first = surface.points[triangle[0]].position;
    return glm::cross(surface.points[triangle[1]].position - first,
                      surface.points[triangle[2]].position - first);
}

// The primitive's surface in its node's space, without empty triangles, and all wound one way.
Surface Placed(const Primitive& primitive, float detail) {
    Surface surface = Surface::Of(primitive, detail);
    const glm::mat3 axes(primitive.right, primitive.up, primitive.forward);
    // Keeps normals square to a stretched surface: with axes of length 2, 1, 1, the normal (1, 1,
    // 0) turns to (0.5, 1, 0). The three axes must be independent, or there is no inverse.
    const glm::mat3 normalAxes = glm::transpose(glm::inverse(axes));
    for (auto& point : surface.points) {
        point.position = primitive.origin + axes * point.position;
        point.normal = glm::normalize(normalAxes * point.normal);
    }
    // This comes before the winding test and Faceted, as an empty triangle has no normal to
    // compare or normalise.
    std::erase_if(surface.triangles, [&](const auto& triangle) {
        return glm::length(FaceNormal(surface, triangle)) < 1e-7f;
    });
    for (auto& triangle : surface.triangles) {
        Vec3 outward(0);
        for (const uint32_t index : triangle) outward += surface.points[index].normal;
        if (glm::dot(FaceNormal(surface, triangle), outward) < 0)
            std::swap(triangle[1], triangle[2]);
    }
    return surface;
}

// Corners are not shared here, because a vertex holds one normal and each face needs its own.
Surface Faceted(const Surface& smooth) {
    Surface faceted;
    for (const auto& triangle : smooth.triangles) {
        const auto first = static_cast<uint32_t>(faceted.points.size());
        for (const uint32_t index : triangle) {
            faceted.points.push_back(smooth.points[index]);
            faceted.points.back().normal = glm::normalize(FaceNormal(smooth, triangle));
        }
        faceted.triangles.push_back({first, first + 1, first + 2});
    }
    return faceted;
}

// The way to push a corner so that each face that meets there moves out by about 1.
Vec3 Mitre(const std::vector<Vec3>& normals) {
    Vec3 sum(0);
    for (const Vec3& normal : normals) sum += normal;
    // Normals that cancel out leave no direction to normalise.
    if (glm::length(sum) < WELD_DISTANCE) return normals[0];
    const Vec3 direction = glm::normalize(sum);
    // Two faces at a right angle have a cosine of 0.71 to the direction between them, so the push
    // is 1.41 long. Below 0.6 it stays at 1.67.
    return direction / std::max(glm::dot(direction, normals[0]), LEAST_MITRE_COSINE);
}

// The surface turned inside out, and welded so that it cannot tear at an edge when it is swollen.
Surface Hull(const Surface& body) {
    Surface hull;
    std::map<std::array<int, 3>, uint32_t> corners;
    std::vector<std::vector<Vec3>> normals;
    std::vector<uint32_t> welded;
    for (const auto& point : body.points) {
        const glm::ivec3 cell = glm::round(point.position / WELD_DISTANCE);
        // The size is the index that a new corner will get, so points and normals must grow
        // together. `welded` leads from a body's point to its corner.
        const auto [corner, added] =
            corners.try_emplace({cell.x, cell.y, cell.z}, hull.points.size());
        if (added) {
            hull.points.push_back(point);
            normals.emplace_back();
        }
        normals[corner->second].push_back(point.normal);
        welded.push_back(corner->second);
    }
    // Waits until each corner has all its normals. The triangles then swap two corners, so that
    // culling hides the hull's near side and leaves a rim around the body.
    for (size_t i = 0; i < normals.size(); ++i) hull.points[i].normal = Mitre(normals[i]);
    for (const auto& [a, b, c] : body.triangles)
        hull.triangles.push_back({welded[a], welded[c], welded[b]});
    return hull;
}

void Append(Geometry& geometry, const Surface& surface, const Primitive& primitive,
            Geometry::Shading shading) {
    const auto first = static_cast<uint32_t>(geometry.vertices.size());
    const Vec3 upper(primitive.color.r, primitive.color.g, primitive.color.b);
    const Vec3 lower(primitive.fade.r, primitive.fade.g, primitive.fade.b);
    for (const auto& point : surface.points) {
        // The lower colour's alpha limits the fade: at 0 the upper colour holds everywhere.
        // Clamping keeps the result within a byte.
        const Vec3 color = glm::round(
            glm::clamp(glm::mix(upper, lower, point.fade * primitive.fade.a), 0.0f, 1.0f) * 255.0f);
        geometry.vertices.push_back(
            {point.position, point.normal, {color, static_cast<uint8_t>(shading)}});
    }
    for (const auto& triangle : surface.triangles) {
        for (const uint32_t index : triangle) geometry.indices.push_back(first + index);
    }
}

}  // namespace

Geometry Mesh::Build(bool closeUp) const {
    using enum Geometry::Shading;
    Geometry geometry;
    std::vector<Surface> hulls;
    for (const Primitive& primitive : _primitives) {
        const Surface body = Placed(primitive, closeUp ? CLOSE_UP_DETAIL : 1);
        Append(geometry, primitive.faceted ? Faceted(body) : body, primitive,
               primitive.lit && !body.flat ? TOON : UNLIT);
        if (primitive.ink && body.closed) hulls.push_back(Hull(body));
    }
    // A default primitive will do, since the model shader paints ink in a colour of its own.
    for (const Surface& hull : hulls) Append(geometry, hull, {}, INK);
    return geometry;
}

// Measured at close-up detail for both builds, and without the ink's width. The primitives never
// change after construction, so the kept value stays true.
const Extent& Mesh::extent() const {
    if (_extent) return *_extent;
    Extent extent;
    for (const Primitive& primitive : _primitives) {
        for (const auto& point : Placed(primitive, CLOSE_UP_DETAIL).points)
            extent.Add(point.position);
    }
    return _extent.emplace(extent);
}

}  // namespace tarnwick
