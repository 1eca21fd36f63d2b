/*
 * Creates 2D textures and fills them from bitmaps; Write leaves the texture bound, which the
 * mipmap steps rely on.
 */
#include "engine/gl/Texture.h"

#include "engine/gl/Bitmap.h"
#include "engine/gl/Gl.h"

namespace tarnwick {

Texture::Texture(glm::ivec2 size) : _size(size) {
    Bind();
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, size.x, size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    // OpenGL's default filter for shrinking reads mipmaps, and a texture without them would then
    // be incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

Texture::Texture(const Bitmap& bitmap, bool mipmaps)
    : Texture(glm::ivec2(bitmap.width, bitmap.height)) {
    Write({0, 0}, bitmap);
    if (!mipmaps) return;
    // The smaller levels are made from the pixels just written, so this follows Write. A later
    // Write changes the first level only.
    glGenerateMipmap(GL_TEXTURE_2D);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
}

void Texture::Write(glm::ivec2 corner, const Bitmap& bitmap) {
    Bind();
    glTexSubImage2D(GL_TEXTURE_2D, 0, corner.x, corner.y, bitmap.width, bitmap.height, GL_RGBA,
                    GL_UNSIGNED_BYTE, bitmap.bytes.data());
}

void Texture::Bind(int unit) const {
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, id());
}

}  // namespace tarnwick
