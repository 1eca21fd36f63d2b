#pragma once

#include <utility>

namespace tarnwick {

// Owns the name of one OpenGL object. Like everything in this folder it needs a current context
// (see Display) from its creation to its end, so make such objects when first drawing.
class GlObject {
public:
    enum class Kind { BUFFER, VERTEX_ARRAY, TEXTURE, RENDERBUFFER, FRAMEBUFFER, PROGRAM };

    explicit GlObject(Kind kind);
    GlObject(GlObject&& other) noexcept : _kind(other._kind), _id(std::exchange(other._id, 0)) {}
    GlObject& operator=(GlObject&& other) noexcept {
        std::swap(_kind, other._kind);
        std::swap(_id, other._id);
        return *this;
    }
    ~GlObject();

    unsigned id() const { return _id; }

private:
    Kind _kind;
    unsigned _id = 0;
};

}  // namespace tarnwick
