/*
 * Draws a DrawList in four passes with two shaders: opaque models, sprites on the ground,
 * translucent models, other sprites. All sprites are uploaded once, before the passes, and each
 * sprite pass picks its ranges out of that buffer. Meshes and pictures go to the device when first
 * drawn and stay in maps, with separate entries for close-ups.
 */
#include "engine/draw/Painter.h"

#include <algorithm>
#include <cstddef>

#include "engine/canvas/Pictures.h"
#include "engine/draw/Mesh.h"
#include "engine/gl/Gl.h"

namespace tarnwick {
namespace {

// All but the edge between light and shade is worked out per vertex: without a GPU, it is the
// pixels that cost.
constexpr const char* MODEL_VERTEX = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec4 color;
layout(location = 3) in vec4 row0;
layout(location = 4) in vec4 row1;
layout(location = 5) in vec4 row2;
layout(location = 6) in vec4 tint;
layout(location = 7) in float saturation;
uniform mat4 toClip;
uniform vec3 toLight;
uniform float inkWidth;
out vec4 paint;
flat out float opacity;

const vec3 INK = vec3(28.0, 26.0, 51.0) / 255.0;
// A tint brighter than this washes over the colour, so that even dark figures flash.
const float BRIGHTEST = 1.15;
const float UNSHADED = 0.5;

void main() {
    vec4 local = vec4(position, 1.0);
    vec3 world = vec3(dot(row0, local), dot(row1, local), dot(row2, local));
    mat3 cofactors = mat3(cross(row1.xyz, row2.xyz), cross(row2.xyz, row0.xyz),
                          cross(row0.xyz, row1.xyz));
    vec3 outward = normalize(normal * cofactors) * sign(dot(row0.xyz, cofactors[0]));

    vec3 own = mix(vec3(dot(color.rgb, vec3(0.3, 0.59, 0.11))), color.rgb, saturation);
    own = own * min(tint.rgb, BRIGHTEST) + 0.5 * max(tint.rgb - BRIGHTEST, 0.0);
    paint = vec4(min(own, 1.0), color.a > 0.75 ? dot(outward, toLight) : UNSHADED);
    if (color.a < 0.25) {
        world += outward * length(normal) * inkWidth;
        paint.rgb = INK;
    }
    paint.rgb *= tint.a;
    opacity = tint.a;
    gl_Position = toClip * vec4(world, 1.0);
})";

constexpr const char* MODEL_FRAGMENT = R"(
in vec4 paint;
flat in float opacity;
out vec4 result;

const vec3 SHADE = vec3(0.66, 0.66, 0.84);

void main() {
    float lit = clamp((paint.a - 0.06) * 12.0, 0.0, 1.0);
    float sheen = clamp((paint.a - 0.9) * 2.0, 0.0, 0.07);
    result = vec4(paint.rgb * mix(SHADE, vec3(1.0), lit) * (1.0 + sheen), opacity);
})";

// Sprite corners arrive in world space, so there is no matrix for each object.
constexpr const char* SPRITE_VERTEX = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec2 uv;
layout(location = 2) in vec4 color;
uniform mat4 toClip;
out vec2 place;
out vec4 tint;

void main() {
    place = uv;
    tint = color;
    gl_Position = toClip * vec4(position, 1.0);
})";

constexpr const char* SPRITE_FRAGMENT = R"(
uniform sampler2D picture;
in vec2 place;
in vec4 tint;
out vec4 result;

void main() { result = texture(picture, place) * tint; })";

// Right, up and forward of the view: the light comes over the viewer's left shoulder.
constexpr Vec3 LIGHT_IN_VIEW{-0.54f, 0.46f, -0.7f};
constexpr size_t QUAD_VERTICES = 4;
// Two triangles that share corners 0 and 2, so a quad's four corners must go round its edge in
// order.
constexpr std::array<uint32_t, 6> QUAD_INDICES{0, 1, 2, 0, 2, 3};
// Texels for each unit of a picture's own size.
constexpr float PICTURE_DENSITY = 2;
constexpr float CLOSE_UP_PICTURE_DENSITY = 4;
constexpr int LARGEST_PICTURE = 1024;

}  // namespace

Painter::Painter()
    : _modelShader(MODEL_VERTEX, MODEL_FRAGMENT), _spriteShader(SPRITE_VERTEX, SPRITE_FRAGMENT) {
    using Vertex = DrawList::SpriteVertex;
    // The array is tied to both buffers while they are still empty; UploadSprites fills them
    // later. The locations must match those in SPRITE_VERTEX.
    _spriteArray.SetVertices(_spriteVertices, sizeof(Vertex),
                             {{0, 3, offsetof(Vertex, position)},
                              {1, 2, offsetof(Vertex, uv)},
                              {2, 4, offsetof(Vertex, color), VertexAttribute::Type::UNIT_BYTE}});
    _spriteArray.SetIndices(_spriteIndices);
}

void Painter::Paint(const DrawList& list, const glm::mat4& worldToClip) {
    const Viewpoint& view = list.view();
    _modelShader.Use();
    _modelShader.Set("toClip", worldToClip);
    // The view's axes as columns turn the direction from view space to world space, so the light
    // follows the camera.
    _modelShader.Set("toLight",
                     glm::normalize(glm::mat3(view.right, view.up, view.forward) * LIGHT_IN_VIEW));
    _modelShader.Set("inkWidth", view.inkWidth);
    _spriteShader.Use();
    _spriteShader.Set("toClip", worldToClip);
    UploadSprites(list);

    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDisable(GL_BLEND);
    PaintModels(list, false);
    glEnable(GL_BLEND);
    // Expects colours already multiplied by their opacity, as the model shader does with tint.a.
    // At alpha 0.5, 0.4 over 0.6 gives 0.4 + 0.3 = 0.7; at alpha 0 it would simply be added.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // Each blended pass covers the ones before it, so marks on the ground must come before the
    // translucent models that stand on them.
    PaintSprites(list, true);
    PaintModels(list, true);
    PaintSprites(list, false);
    glDisable(GL_DEPTH_TEST);
}

void Painter::PaintModels(const DrawList& list, bool translucent) {
    std::vector<const DrawList::ModelBatch*> batches;
    for (const auto& batch : list.models()) {
        if (batch.translucent == translucent) batches.push_back(&batch);
    }
    // Small things first: the floor then paints only the pixels that they left.
    std::ranges::stable_sort(
        batches, {}, [](const auto* batch) { return glm::length(batch->mesh->extent().size()); });

    _modelShader.Use();
    glEnable(GL_CULL_FACE);
    for (const auto* batch : batches) {
        DeviceMesh& mesh = MeshOnDevice(batch->mesh, list.view().closeUp);
        // Batches of the same mesh share this buffer, so each must be drawn before the next is
        // uploaded.
        mesh.instances.Upload(batch->instances);
        // A mirroring matrix reverses the winding on screen. Without the switch, culling would
        // remove the outsides of such models and keep the insides.
        glFrontFace(batch->reflected ? GL_CCW : GL_CW);
        mesh.array.Draw(mesh.indexCount, batch->instances.size());
    }
    glDisable(GL_CULL_FACE);
}

void Painter::UploadSprites(const DrawList& list) {
    std::vector<DrawList::SpriteVertex> vertices;
    // Batches are laid end to end in the order of list.sprites(), and PaintSprites counts on that
    // order to find them.
    for (const auto& [key, batch] : list.sprites())
        vertices.insert(vertices.end(), batch.begin(), batch.end());
    if (vertices.empty()) return;
    _spriteVertices.Upload(vertices);

    // Indices depend only on the number of quads, so they are rebuilt only when it outgrows them,
    // with room for twice as many. 40 vertices are 10 quads, which makes indices for 20; quad 3
    // gets 12, 13, 14, 12, 14, 15.
    if (vertices.size() <= _indexedQuads * QUAD_VERTICES) return;
    _indexedQuads = 2 * vertices.size() / QUAD_VERTICES;
    std::vector<uint32_t> indices;
    for (uint32_t quad = 0; quad < _indexedQuads; ++quad) {
        for (const uint32_t corner : QUAD_INDICES) indices.push_back(quad * QUAD_VERTICES + corner);
    }
    _spriteIndices.Upload(indices);
}

void Painter::PaintSprites(const DrawList& list, bool onGround) {
    _spriteShader.Use();
    // Sprites are tested against depth but do not write it, or the clear corners of one would cut
    // holes in those drawn after it.
    glDepthMask(GL_FALSE);
    size_t first = 0;
    for (const auto& [key, vertices] : list.sprites()) {
        // A `painted` texture, where there is one, is bound in place of the picture's path.
        const auto& [order, picture, painted] = key;
        const size_t count = vertices.size() / QUAD_VERTICES * QUAD_INDICES.size();
        if ((order < 0) == onGround) {
            (painted ? *painted : PictureOnDevice(picture, list.view().closeUp)).Bind();
            _spriteArray.Draw(count, 1, first);
        }
        // Batches of the other pass are counted too, since their indices lie in between.
        first += count;
    }
    // Models rely on depth writes, and so does clearing the depth buffer.
    glDepthMask(GL_TRUE);
}

Painter::DeviceMesh& Painter::MeshOnDevice(const std::shared_ptr<const Mesh>& mesh, bool closeUp) {
    // The key shares ownership, so a cached mesh stays alive and its address cannot pass to
    // another. A map's entries do not move, which keeps the returned reference valid as more are
    // added.
    const auto [entry, added] = _meshes.try_emplace({mesh, closeUp});
    DeviceMesh& device = entry->second;
    if (!added) return device;

    using Vertex = Geometry::Vertex;
    using Instance = DrawList::Instance;
    constexpr size_t ROW = sizeof(glm::vec4);
    const Geometry geometry = mesh->Build(closeUp);
    device.vertices.Upload(geometry.vertices);
    device.indices.Upload(geometry.indices);
    device.indexCount = geometry.indices.size();
    device.array.SetVertices(device.vertices, sizeof(Vertex),
                             {{0, 3, offsetof(Vertex, position)},
                              {1, 3, offsetof(Vertex, normal)},
                              {2, 4, offsetof(Vertex, color), VertexAttribute::Type::UNIT_BYTE}});
    // Locations 3 to 5 are the upper three rows of the object's matrix; the shader needs no
    // fourth, as it sets w to 1 itself.
    device.array.SetInstances(device.instances, sizeof(Instance),
                              {{3, 4, 0},
                               {4, 4, ROW},
                               {5, 4, 2 * ROW},
                               {6, 4, offsetof(Instance, tint)},
                               {7, 1, offsetof(Instance, saturation)}});
    device.array.SetIndices(device.indices);
    return device;
}

const Texture& Painter::PictureOnDevice(const std::string& path, bool closeUp) {
    if (const auto known = _pictures.find({path, closeUp}); known != _pictures.end())
        return known->second;
    const float density = closeUp ? CLOSE_UP_PICTURE_DENSITY : PICTURE_DENSITY;
    // Each side is clamped by itself: at density 2, a picture of 600 by 100 becomes 1024 by 200.
    // The lower bound keeps a tiny one from having no texels.
    const glm::ivec2 size =
        glm::clamp(glm::ivec2(Pictures::SizeOf(path) * density), 1, LARGEST_PICTURE);
    return _pictures.try_emplace({path, closeUp}, Pictures::Rasterise(path, size.x, size.y), true)
        .first->second;
}

}  // namespace tarnwick
