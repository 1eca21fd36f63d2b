/*
 * Records in a vertex array where a shader's inputs and indices come from, then draws triangles
 * with it. The buffers are set first; Draw binds the array again, so other arrays may be bound in
 * between. What it draws is added to FrameStats.
 */
#include "engine/gl/VertexArray.h"

#include "engine/gl/FrameStats.h"
#include "engine/gl/Gl.h"
#include "engine/gl/GpuBuffer.h"

namespace tarnwick {
namespace {

void Attach(const GlObject& array, const GpuBuffer& buffer, size_t stride,
            std::initializer_list<VertexAttribute> attributes, GLuint divisor) {
    glBindVertexArray(array.id());
    // glVertexAttribPointer takes whichever buffer is bound here, so this comes before the loop.
    glBindBuffer(GL_ARRAY_BUFFER, buffer.id());
    for (const VertexAttribute& attribute : attributes) {
        // Bytes are normalised, so that 255 reaches the shader as 1.0; floats pass unchanged.
        const bool isByte = attribute.type == VertexAttribute::Type::UNIT_BYTE;
        glEnableVertexAttribArray(attribute.location);
        glVertexAttribPointer(
            attribute.location, attribute.components, isByte ? GL_UNSIGNED_BYTE : GL_FLOAT, isByte,
            static_cast<GLsizei>(stride), reinterpret_cast<const void*>(attribute.offset));
        // Divisor 0 steps the input once a vertex, 1 once an instance.
        glVertexAttribDivisor(attribute.location, divisor);
    }
}

}  // namespace

void VertexArray::SetVertices(const GpuBuffer& buffer, size_t stride,
                              std::initializer_list<VertexAttribute> attributes) {
    Attach(_array, buffer, stride, attributes, 0);
}

void VertexArray::SetInstances(const GpuBuffer& buffer, size_t stride,
                               std::initializer_list<VertexAttribute> attributes) {
    Attach(_array, buffer, stride, attributes, 1);
}

void VertexArray::SetIndices(const GpuBuffer& buffer) {
    glBindVertexArray(_array.id());
    // The index binding is stored in the bound vertex array, which is why the array is bound
    // first.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffer.id());
    _indexed = true;
}

void VertexArray::Draw(size_t count, size_t instances, size_t first) const {
    if (count == 0 || instances == 0) return;
    glBindVertexArray(_array.id());
    if (_indexed) {
        // The start is given in bytes: first = 6 becomes 24.
        glDrawElementsInstanced(GL_TRIANGLES, static_cast<GLsizei>(count), GL_UNSIGNED_INT,
                                reinterpret_cast<const void*>(first * sizeof(GLuint)),
                                static_cast<GLsizei>(instances));
    } else {
        glDrawArraysInstanced(GL_TRIANGLES, static_cast<GLint>(first), static_cast<GLsizei>(count),
                              static_cast<GLsizei>(instances));
    }
    FrameStats& stats = FrameStats::current();
    ++stats.drawCalls;
    // 36 indices drawn 10 times count as 36 / 3 * 10 = 120 triangles.
    stats.triangles += static_cast<int>(count / 3 * instances);
}

}  // namespace tarnwick
