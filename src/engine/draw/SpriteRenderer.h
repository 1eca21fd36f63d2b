#pragma once

#include "engine/draw/Renderer.h"

namespace tarnwick {

// A picture in the world. It lies in its object's x and y unless it is `flat` or a `billboard`.
class SpriteRenderer : public Renderer {
public:
    void Draw(DrawList& list) const override;

    template <class V>
    void Fields(V& visit) {
        Renderer::Fields(visit);
        visit("size, center, flat, billboard", size, center, flat, billboard);
    }

    Vec2 size{1};
    // The picture's middle, in the object's space.
    Vec3 center{0};
    // Lies in x and z, with its top towards +z.
    bool flat = false;
    // Always faces the viewer.
    bool billboard = false;
};

// The round shadow of a figure. It stays on the ground, and shrinks as the figure rises.
class BlobShadow : public Renderer {
public:
    BlobShadow();

    void Draw(DrawList& list) const override;

    template <class V>
    void Fields(V& visit) {
        Renderer::Fields(visit);
        visit("size", size);
    }

    Vec2 size{1};
};

}  // namespace tarnwick
