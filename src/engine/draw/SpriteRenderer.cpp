/*
 * Turns pictures and blob shadows into single quads for the draw list. Both take the quad's middle
 * and half axes from the object's world matrix, except that a billboard gets its quad from the
 * list, which knows the view.
 */
#include "engine/draw/SpriteRenderer.h"

#include "engine/draw/DrawList.h"
#include "engine/scene/ComponentRegistry.h"

namespace tarnwick {
namespace {

constexpr Color SHADOW_COLOR = Color::Hex(0x1c1a33, 0.26f);
constexpr int SHADOW_ORDER = -10;
// Just above the floor's flat decorations.
constexpr float SHADOW_HEIGHT = 0.01f;
constexpr float HEIGHT_OF_HALF_SHADOW = 4;
constexpr float BURIED_HEIGHT = -0.5f;

}  // namespace

REGISTER_COMPONENT(SpriteRenderer);
REGISTER_COMPONENT(BlobShadow);

void SpriteRenderer::Draw(DrawList& list) const {
    const Mat4 toWorld = object().WorldMatrix();
    const Vec3 middle = toWorld * Vec4(center, 1);
    // The matrix's columns are the object's axes with their scale, so half the size along them
    // reaches from the middle to an edge. A flat picture takes the z column in place of y.
    const DrawList::Quad quad = billboard
                                    ? list.Billboard(middle, size * Vec2(object().worldScale()), 0)
                                    : DrawList::Quad{middle, Vec3(toWorld[0]) * size.x / 2.f,
                                                     Vec3(toWorld[flat ? 2 : 1]) * size.y / 2.f};
    list.AddQuads({&quad, 1}, material);
}

BlobShadow::BlobShadow() {
    material = {.color = SHADOW_COLOR, .picture = "Sprite/Disc", .order = SHADOW_ORDER};
}

void BlobShadow::Draw(DrawList& list) const {
    const Mat4 toWorld = object().WorldMatrix();
    Vec3 middle = toWorld * Vec4(0, SHADOW_HEIGHT, 0, 1);
    Vec2 half = size / 2.f;
    if (list.view().hasGround) {
        // A figure well below the ground casts no shadow; one only slightly below keeps its full
        // size.
        if (middle.y < BURIED_HEIGHT) return;
        // At a height of 4 the divisor is 2, which halves both sides. The height must be read
        // here, before the next line puts the shadow on the ground.
        half /= 1 + std::max(middle.y, 0.f) / HEIGHT_OF_HALF_SHADOW;
        middle.y = SHADOW_HEIGHT;
    }
    const DrawList::Quad quad{middle, Vec3(toWorld[0]) * half.x, Vec3(toWorld[2]) * half.y};
    list.AddQuads({&quad, 1}, material);
}

}  // namespace tarnwick
