#include "engine/gl/GpuBuffer.h"

#include "engine/gl/Gl.h"

namespace tarnwick {

void GpuBuffer::Upload(const void* data, size_t bytes) {
    // This binding point serves vertices and indices alike, and disturbs no vertex array.
    glBindBuffer(GL_COPY_WRITE_BUFFER, id());
    glBufferData(GL_COPY_WRITE_BUFFER, static_cast<GLsizeiptr>(bytes), data,
                 _usage == Usage::STATIC ? GL_STATIC_DRAW : GL_STREAM_DRAW);
}

}  // namespace tarnwick
