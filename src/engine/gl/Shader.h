#pragma once

#include <string_view>

#include <glm/glm.hpp>

#include "engine/gl/GlObject.h"

namespace tarnwick {

// A linked program. The sources leave out the version and precision lines, and place their inputs
// with `layout(location = N)`.
class Shader {
public:
    // Throws with the compiler's message.
    Shader(std::string_view vertexSource, std::string_view fragmentSource);

    void Use() const;

    // These set a uniform of the program in use.
    void Set(const char* name, int value) const;
    void Set(const char* name, float value) const;
    void Set(const char* name, const glm::vec2& value) const;
    void Set(const char* name, const glm::vec3& value) const;
    void Set(const char* name, const glm::vec4& value) const;
    void Set(const char* name, const glm::mat4& value) const;

    unsigned id() const { return _program.id(); }

private:
    GlObject _program{GlObject::Kind::PROGRAM};
};

}  // namespace tarnwick
