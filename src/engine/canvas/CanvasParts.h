#pragma once

#include <optional>
#include <vector>

#include "engine/canvas/Atlas.h"
#include "engine/canvas/Batch.h"
#include "engine/canvas/Canvas.h"
#include "engine/gl/RenderTarget.h"

namespace tarnwick {

struct ShapedSpan;

// The inside of a Canvas, shared by the files that draw shapes and text.
struct Canvas::Parts {
    // An upright area of the target, in pixels.
    struct Bounds {
        Bounds Within(const Bounds& other) const {
            return {glm::max(min, other.min), glm::min(max, other.max)};
        }
        bool isEmpty() const { return !(min.x < max.x && min.y < max.y); }

        Vec2 min;
        Vec2 max;
    };

    struct State {
        // To pixels of the target.
        Affine transform;
        Bounds clip;
        glm::vec4 color{1, 1, 1, 1};
        bool greyed = false;
        bool additive = false;
    };

    // How a rectangle is rasterised, and the way from the raster's pixels to the target's.
    struct Placement {
        glm::ivec2 size;
        float pixelsPerUnit;
        Affine toTarget;
        // Nothing shows between the borders, so those pixels need not be blended.
        bool isHollow = false;
    };

    Bounds BoundsOf(const Rect& rect) const;
    // The whole pixels of the target that the rectangle touches within the clip.
    PixelRect PixelsOf(const Rect& rect) const;
    // The pixels to a unit at which to rasterise under the transform in force. It moves in steps,
    // so that what pops or pulses is not rasterised anew in every frame.
    float RasterScale() const;
    Placement Place(const Rect& rect, bool isSliced = false) const;
    // The vertex colour that draws `color` under the state in force.
    glm::vec4 Shade(const Color& color) const;

    // Draws a patch that is given in the coordinates that `toTarget` starts from.
    void Emit(const Texture& texture, Patch patch, const Affine& toTarget);
    // Draws an entry over a placement; only what lies between its borders is stretched.
    void EmitSliced(const AtlasEntry& entry, const Placement& placement, glm::ivec2 border,
                    const Fill& fill);
    void EmitGlyphs(const ShapedSpan& span, float outlineWidth, const Color& top,
                    const Color& bottom);

    Batch batch;
    Atlas atlas{[this] { batch.Flush(); }};
    const RenderTarget* target = nullptr;
    float restingScale = 1;
    State state;
    std::vector<State> saved;
    // Where models are drawn before they are laid on the canvas.
    std::optional<RenderTarget> modelSamples;
    std::optional<RenderTarget> modelPixels;
};

}  // namespace tarnwick
