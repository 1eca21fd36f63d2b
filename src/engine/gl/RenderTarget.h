#pragma once

#include <optional>

#include <glm/vec4.hpp>

#include "engine/gl/Bitmap.h"
#include "engine/gl/Texture.h"

namespace tarnwick {

// Whole pixels of a target, counted from its top left corner.
struct PixelRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

// A surface to draw on. A FLAT one is a texture (bottom row at v = 0) with no depth. A MULTISAMPLED
// one has depth and smooth edges, and is resolved into a flat one of the same size to be seen.
class RenderTarget {
public:
    enum class Kind { FLAT, MULTISAMPLED };

    RenderTarget(glm::ivec2 size, Kind kind);

    // Sets the viewport to all of the target, and lets drawing touch only `area`.
    void Bind(std::optional<PixelRect> area = {}) const;
    // Binds as above, then clears colour and depth.
    void Clear(const glm::vec4& color, std::optional<PixelRect> area = {}) const;
    void ResolveTo(const RenderTarget& flat, std::optional<PixelRect> area = {}) const;

    // Of a flat target only.
    Bitmap Read() const;
    const Texture& texture() const { return _texture.value(); }

    glm::ivec2 size() const { return _size; }
    unsigned id() const { return _framebuffer.id(); }

private:
    glm::ivec2 _size;
    GlObject _framebuffer{GlObject::Kind::FRAMEBUFFER};
    std::optional<Texture> _texture;
    std::optional<GlObject> _colorSamples;
    std::optional<GlObject> _depthSamples;
};

}  // namespace tarnwick
