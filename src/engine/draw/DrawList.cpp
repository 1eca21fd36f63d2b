/*
 * Gathers models, quads and ribbons into batches for drawing. `AddModel` skips what cannot be seen
 * and groups instances by mesh, translucency and mirroring. `AddQuads` and `AddRibbon` turn shapes
 * into four-vertex quads through `MakeVertex`, filed under order and picture in a sorted map.
 * `Billboard` only computes a quad, which the caller still has to add. Models and vertices that
 * are kept also widen the shared extent.
 */
#include "engine/draw/DrawList.h"

#include <algorithm>

#include "engine/draw/Mesh.h"

namespace tarnwick {
namespace {

// True if the whole box lies beyond one side of the view.
bool OutOfSight(const Extent& box, const glm::mat4& toClip, float margin) {
    // glm indexes a matrix by column, so the transpose gives access to rows. A clip-space point is
    // within the left side when w + x >= 0, which is row 3 plus row 0; the other three sides
    // follow alike. Near and far are not tested.
    const glm::mat4 rows = glm::transpose(toClip);
    const Vec3 reach = box.size() / 2.0f + margin;
    return std::ranges::any_of(
        std::array{rows[3] + rows[0], rows[3] - rows[0], rows[3] + rows[1], rows[3] - rows[1]},
        [&](glm::vec4 plane) {
            // Adds the box's greatest reach along the plane's normal to the value at its centre.
            // For the plane x + 5 and a centre at x = -7, a reach of 1 gives -1, out of sight,
            // while a reach of 3 gives 1, still visible.
            return glm::dot(plane, glm::vec4(box.center(), 1)) +
                       glm::dot(glm::abs(Vec3(plane)), reach) <
                   0;
        });
}

}  // namespace

void DrawList::AddModel(const std::shared_ptr<const Mesh>& mesh, const glm::mat4& toWorld,
                        const Material& material) {
    // Zero means the transform flattens the model; a negative value means it mirrors it, which
    // turns its triangles' winding round.
    const float volume = glm::determinant(glm::mat3(toWorld));
    if (!mesh || volume == 0 || material.color.a <= 0) return;
    const Extent box = mesh->extent().Transformed(toWorld);
    if (box.empty() || (_view.cull && OutOfSight(box, *_view.cull, _view.inkWidth))) return;
    _extent.Add(box);

    const bool translucent = material.color.a < 1;
    auto batch = std::ranges::find_if(_models, [&](const ModelBatch& other) {
        return other.mesh == mesh && other.translucent == translucent &&
               other.reflected == (volume < 0);
    });
    // `insert` returns an iterator to the new batch, which stays usable even if the vector had to
    // move its elements.
    if (batch == _models.end()) batch = _models.insert(batch, {mesh, translucent, volume < 0, {}});
    const Vec3 tint = Vec3(material.color.r, material.color.g, material.color.b) * material.light;
    // After the transpose, the three columns kept are the first three rows of `toWorld`; the
    // fourth is 0, 0, 0, 1 for a transform without perspective.
    batch->instances.push_back({glm::mat3x4(glm::transpose(toWorld)),
                                {tint, std::min(material.color.a, 1.0f)},
                                material.saturation});
}

void DrawList::AddQuads(std::span<const Quad> quads, const Material& material,
                        const Texture* painted) {
    if (quads.empty() || material.color.a <= 0) return;
    auto& vertices = _sprites[{material.order, material.picture, painted}];
    for (const Quad& quad : quads) {
        // The corners go round the quad from the lower left, and 2 * uv - 1 maps 0 and 1 to -1 and
        // 1, the two ends of each half-axis.
        for (const Vec2& uv : {Vec2(0, 0), Vec2(1, 0), Vec2(1, 1), Vec2(0, 1)}) {
            const Vec3 corner =
                quad.center + quad.right * (2 * uv.x - 1) + quad.up * (2 * uv.y - 1);
            vertices.push_back(MakeVertex(corner, uv, quad.color, material));
        }
    }
}

void DrawList::AddRibbon(std::span<const RibbonPoint> points, const Material& material) {
    if (points.size() < 2 || material.color.a <= 0) return;
    auto& vertices = _sprites[{material.order, material.picture}];
    const size_t last = points.size() - 1;
    SpriteVertex lower{}, upper{};
    Vec3 across = _view.up;
    for (size_t i = 0; i <= last; ++i) {
        const RibbonPoint& point = points[i];
        // The direction runs from the previous point to the next one, which smooths the joints; at
        // either end the point itself stands in for the missing neighbour.
        const Vec3 along = points[std::min(i + 1, last)].position - points[i - (i > 0)].position;
        // Where the band runs straight at the viewer or points coincide, the cross product is near
        // zero and cannot be normalized, so the last good direction stays in use.
        if (const Vec3 side = glm::cross(_view.forward, along); glm::length(side) > 1e-6f)
            across = glm::normalize(side);

        const float u = static_cast<float>(i) / last;
        const Vec3 reach = across * point.width / 2.0f;
        const SpriteVertex nextLower =
            MakeVertex(point.position - reach, {u, 0}, point.color, material);
        const SpriteVertex nextUpper =
            MakeVertex(point.position + reach, {u, 1}, point.color, material);
        // Each segment shares its edge with the one before, so n points make n - 1 quads, with
        // corners in the same order as in `AddQuads`.
        if (i > 0) vertices.insert(vertices.end(), {lower, nextLower, nextUpper, upper});
        lower = nextLower;
        upper = nextUpper;
    }
}

DrawList::Quad DrawList::Billboard(Vec3 center, Vec2 size, float degrees) const {
    const float cosine = std::cos(glm::radians(degrees)), sine = std::sin(glm::radians(degrees));
    const Vec2 half = size / 2.0f;
    // Moving towards the viewer by the larger half side gives the clearance. At 90 degrees the
    // right edge points along the view's up, and the top edge to its left.
    return {center - _view.forward * std::max(half.x, half.y),
            (_view.right * cosine + _view.up * sine) * half.x,
            (_view.up * cosine - _view.right * sine) * half.y};
}

DrawList::SpriteVertex DrawList::MakeVertex(Vec3 position, Vec2 uv, Color color,
                                            const Material& material) {
    // Quads and ribbons both pass through here, so the extent covers their corners without further
    // bookkeeping.
    _extent.Add(position);
    const Color& tint = material.color;
    const float alpha = std::clamp(color.a * tint.a, 0.0f, 1.0f);
    const Vec3 light = glm::clamp(
        Vec3(color.r * tint.r, color.g * tint.g, color.b * tint.b) * material.light, 0.0f, 1.0f);
    // With premultiplied blending, light that covers nothing is added to what lies behind it.
    const glm::vec4 premultiplied(light * alpha, material.additive ? 0 : alpha);
    const Vec2 place = uv * material.textureScale + material.textureOffset;
    // The vertical coordinate is flipped, so the quad's bottom edge, 0, reads the picture at 1.
    // The clamps above keep the rounded colours within a byte.
    return {position, {place.x, 1 - place.y}, glm::round(premultiplied * 255.0f)};
}

}  // namespace tarnwick
