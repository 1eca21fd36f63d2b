/*
 * Makes framebuffers to draw on, clears them and copies them out. A FLAT target draws straight
 * into a texture; a MULTISAMPLED one draws into renderbuffers, which ResolveTo merges into a flat
 * target. Callers count rows from the top and OpenGL from the bottom, so Bind, ResolveTo and Read
 * each turn y over.
 */
#include "engine/gl/RenderTarget.h"

#include <algorithm>
#include <stdexcept>

#include "engine/gl/Gl.h"

namespace tarnwick {
namespace {

// The most that every OpenGL ES 3 device offers.
constexpr GLsizei SAMPLES = 4;

// The target's framebuffer must already be bound. The caller has to keep the returned object, as
// its end deletes the storage.
GlObject AttachSamples(GLenum attachment, GLenum format, glm::ivec2 size) {
    GlObject samples(GlObject::Kind::RENDERBUFFER);
    glBindRenderbuffer(GL_RENDERBUFFER, samples.id());
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, SAMPLES, format, size.x, size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, samples.id());
    return samples;
}

}  // namespace

RenderTarget::RenderTarget(glm::ivec2 size, Kind kind) : _size(size) {
    glBindFramebuffer(GL_FRAMEBUFFER, id());
    if (kind == Kind::FLAT) {
        _texture.emplace(size);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, _texture->id(),
                               0);
    } else {
        _colorSamples = AttachSamples(GL_COLOR_ATTACHMENT0, GL_RGBA8, size);
        _depthSamples = AttachSamples(GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT24, size);
    }
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
        throw std::runtime_error("the graphics device cannot make a surface to draw on");
}

void RenderTarget::Bind(std::optional<PixelRect> area) const {
    glBindFramebuffer(GL_FRAMEBUFFER, id());
    glViewport(0, 0, _size.x, _size.y);
    // An earlier Bind may have left the scissor on, so a call without an area switches it off.
    if (!area) return glDisable(GL_SCISSOR_TEST);
    glEnable(GL_SCISSOR_TEST);
    // In a target 100 high, an area at y = 10 of height 20 starts 100 - 10 - 20 = 70 rows from the
    // bottom.
    glScissor(area->x, _size.y - area->y - area->height, area->width, area->height);
}

void RenderTarget::Clear(const glm::vec4& color, std::optional<PixelRect> area) const {
    Bind(area);
    // The depth mask governs glClear too: were it off, the old depth would stay.
    glDepthMask(GL_TRUE);
    glClearColor(color.r, color.g, color.b, color.a);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

void RenderTarget::ResolveTo(const RenderTarget& flat, std::optional<PixelRect> area) const {
    const PixelRect part = area.value_or(PixelRect{0, 0, _size.x, _size.y});
    const int right = part.x + part.width;
    const int top = _size.y - part.y;
    const int bottom = top - part.height;
    // This binds the flat target for reading and drawing alike, so the read side is set to this
    // target only afterwards. It also turns off the scissor, which would cut the blit.
    flat.Bind();
    glBindFramebuffer(GL_READ_FRAMEBUFFER, id());
    glBlitFramebuffer(part.x, bottom, right, top, part.x, bottom, right, top, GL_COLOR_BUFFER_BIT,
                      GL_NEAREST);
}

Bitmap RenderTarget::Read() const {
    Bitmap bitmap(_size.x, _size.y);
    Bind();
    glReadPixels(0, 0, _size.x, _size.y, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.bytes.data());
    const auto row = [&](int y) { return bitmap.bytes.begin() + y * _size.x * Bitmap::CHANNELS; };
    // Swaps rows from both ends inwards; with an odd height the middle row stays put.
    for (int y = 0; y < _size.y / 2; ++y)
        std::swap_ranges(row(y), row(y + 1), row(_size.y - 1 - y));
    return bitmap;
}

}  // namespace tarnwick
