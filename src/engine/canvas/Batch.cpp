/*
 * Turns textured patches into triangles and sends them to the target in as few draw calls as their
 * order allows. A patch is cut on the processor, then split into triangles that wait in one list
 * until the texture changes or a flush is asked for. A target must be set before the first flush,
 * and must live until the last one.
 */
#include "engine/canvas/Batch.h"

#include <algorithm>

#include "engine/gl/Gl.h"
#include "engine/gl/RenderTarget.h"

namespace tarnwick {
namespace {

// Pixels run down from the top left and clip space runs up, hence the flip: on a target of 200 by
// 100, (50, 25) becomes (-0.5, 0.5).
constexpr const char* VERTEX_SHADER = R"(
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
layout(location = 3) in float aGrey;
uniform vec2 uSize;
out vec2 vUv;
out vec4 vColor;
flat out float vGrey;
void main() {
    gl_Position = vec4((aPosition / uSize * 2.0 - 1.0) * vec2(1.0, -1.0), 0.0, 1.0);
    vUv = aUv;
    vColor = aColor;
    vGrey = aGrey;
})";

// One look-up and no branch: a software rasteriser pays for every line at every pixel.
constexpr const char* FRAGMENT_SHADER = R"(
uniform highp sampler2D uTexture;
in vec2 vUv;
in vec4 vColor;
flat in float vGrey;
out vec4 color;
void main() {
    color = texture(uTexture, vUv) * vColor;
    color.rgb = mix(color.rgb, vec3(dot(color.rgb, vec3(0.299, 0.587, 0.114))), vGrey);
})";

// Texel and colour move in step with position, so a cut trims the picture without shifting it.
Patch::Corner Between(const Patch::Corner& a, const Patch::Corner& b, float t) {
    return {glm::mix(a.position, b.position, t), glm::mix(a.texel, b.texel, t),
            glm::mix(a.color, b.color, t)};
}

}  // namespace

// The corners go round the edge in order, which both the cuts and the split into triangles rely
// on.
Patch::Patch(glm::vec2 min, glm::vec2 max, glm::vec2 minTexel, glm::vec2 maxTexel,
             const glm::vec4& topColor, const glm::vec4& bottomColor) {
    _corners[0] = {min, minTexel, topColor};
    _corners[1] = {{max.x, min.y}, {maxTexel.x, minTexel.y}, topColor};
    _corners[2] = {max, maxTexel, bottomColor};
    _corners[3] = {{min.x, max.y}, {minTexel.x, maxTexel.y}, bottomColor};
}

// Walks round the edge, keeping the corners inside and adding one wherever an edge crosses the
// line. If nothing is inside, no corners are left, and Batch::Add passes over the patch.
void Patch::Cut(const HalfPlane& keep) {
    const auto isKept = [&](const Corner& corner) { return keep.DistanceTo(corner.position) >= 0; };
    if (std::ranges::all_of(corners(), isKept)) return;

    const std::array<Corner, MOST_CORNERS> before = _corners;
    const size_t beforeCount = std::exchange(_count, 0);
    // One edge can add two corners, so the loop goes on only while two places are free.
    for (size_t i = 0; i < beforeCount && _count + 2 <= MOST_CORNERS; ++i) {
        const Corner& from = before[i];
        const Corner& to = before[(i + 1) % beforeCount];
        if (isKept(from)) _corners[_count++] = from;
        if (isKept(from) == isKept(to)) continue;
        const float distance = keep.DistanceTo(from.position);
        // With distances 3 and -1 the crossing lies 3 / (3 + 1) = 0.75 of the way along. One end
        // is inside and the other is not, so the divisor is not zero.
        _corners[_count++] =
            Between(from, to, distance / (distance - keep.DistanceTo(to.position)));
    }
}

Batch::Batch() : _shader(VERTEX_SHADER, FRAGMENT_SHADER) {
    _array.SetVertices(_buffer, sizeof(Vertex),
                       {{0, 2, offsetof(Vertex, position)},
                        {1, 2, offsetof(Vertex, uv)},
                        {2, 4, offsetof(Vertex, color), VertexAttribute::Type::UNIT_BYTE},
                        {3, 1, offsetof(Vertex, grey)}});
}

void Batch::Begin(const RenderTarget& target) {
    _target = &target;
    _vertices.clear();
}

void Batch::Add(const Texture& texture, Patch& patch, bool greyed) {
    const std::span<Patch::Corner> corners = patch.corners();
    if (corners.size() < 3) return;
    // What waits was meant for the old texture, so it must go before `_texture` changes.
    if (&texture != _texture) Flush();
    _texture = &texture;

    // Tints may take a colour past 1, so it is clamped before it becomes bytes; adding 0.5 rounds,
    // so 0.5 gives 128.
    const auto toVertex = [&](const Patch::Corner& corner) {
        return Vertex{corner.position, corner.texel / glm::vec2(texture.size()),
                      glm::u8vec4(glm::clamp(corner.color, 0.0f, 1.0f) * 255.0f + 0.5f),
                      greyed ? 1.0f : 0.0f};
    };
    const Vertex first = toVertex(corners[0]);
    Vertex previous = toVertex(corners[1]);
    // A fan round the first corner, which is right because a cut quadrilateral stays convex: 5
    // corners give 3 triangles.
    for (const Patch::Corner& corner : corners.subspan(2)) {
        const Vertex next = toVertex(corner);
        _vertices.insert(_vertices.end(), {first, previous, next});
        previous = next;
    }
}

void Batch::Flush() {
    if (_vertices.empty()) return;
    _target->Bind();
    // Other code draws between flushes, so the state is set anew here. Culling is off because a
    // mirroring transform reverses the triangles.
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    _shader.Use();
    _shader.Set("uSize", glm::vec2(_target->size()));
    _texture->Bind();
    _buffer.Upload(_vertices);
    _array.Draw(_vertices.size());
    _vertices.clear();
}

}  // namespace tarnwick
