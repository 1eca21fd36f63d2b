#pragma once

#include <glm/vec2.hpp>

#include "engine/gl/GlObject.h"

namespace tarnwick {

struct Bitmap;

// An RGBA texture, smoothly filtered and clamped. A bitmap's top row lies at v = 0.
class Texture {
public:
    // The contents are undefined until written.
    explicit Texture(glm::ivec2 size);
    explicit Texture(const Bitmap& bitmap, bool mipmaps = false);

    void Write(glm::ivec2 corner, const Bitmap& bitmap);
    void Bind(int unit = 0) const;

    glm::ivec2 size() const { return _size; }
    unsigned id() const { return _texture.id(); }

private:
    GlObject _texture{GlObject::Kind::TEXTURE};
    glm::ivec2 _size;
};

}  // namespace tarnwick
