/*
 * Creates and deletes OpenGL names, choosing the call by the object's kind.
 */
#include "engine/gl/GlObject.h"

#include "engine/gl/Gl.h"

namespace tarnwick {

GlObject::GlObject(Kind kind) : _kind(kind) {
    switch (kind) {
        case Kind::BUFFER: glGenBuffers(1, &_id); break;
        case Kind::VERTEX_ARRAY: glGenVertexArrays(1, &_id); break;
        case Kind::TEXTURE: glGenTextures(1, &_id); break;
        case Kind::RENDERBUFFER: glGenRenderbuffers(1, &_id); break;
        case Kind::FRAMEBUFFER: glGenFramebuffers(1, &_id); break;
        // Programs are made one at a time and returned, unlike the other kinds, whose calls fill
        // in an array of names.
        case Kind::PROGRAM: _id = glCreateProgram(); break;
    }
}

GlObject::~GlObject() {
    // A moved-from object holds 0 and has nothing to delete; its name now belongs to another
    // object.
    if (_id == 0) return;
    switch (_kind) {
        case Kind::BUFFER: glDeleteBuffers(1, &_id); break;
        case Kind::VERTEX_ARRAY: glDeleteVertexArrays(1, &_id); break;
        case Kind::TEXTURE: glDeleteTextures(1, &_id); break;
        case Kind::RENDERBUFFER: glDeleteRenderbuffers(1, &_id); break;
        case Kind::FRAMEBUFFER: glDeleteFramebuffers(1, &_id); break;
        case Kind::PROGRAM: glDeleteProgram(_id); break;
    }
}

}  // namespace tarnwick
