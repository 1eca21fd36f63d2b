/*
 * Builds a program from a vertex and a fragment source and sets its uniforms by name. The
 * constructor compiles and attaches both stages, then links them; a failure at either step throws
 * with the log. Use must come before Set, since names are looked up in this program but values go
 * to the one in use.
 */
#include "engine/gl/Shader.h"

#include <array>
#include <stdexcept>
#include <string>

#include "engine/gl/Gl.h"

namespace tarnwick {
namespace {

// The version has to stand on the first line. Restarting the line count keeps the preamble out of
// the line numbers in compiler messages.
constexpr std::string_view PREAMBLE = "#version 300 es\nprecision highp float;\n#line 1\n";
using InfoLog = std::array<char, 2048>;

void AttachStage(GLuint program, GLenum stage, std::string_view body) {
    const std::string source = std::string(PREAMBLE).append(body);
    const char* text = source.c_str();
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    // The program keeps the stage alive from here on.
    glDeleteShader(shader);

    GLint compiled = GL_FALSE;
    // Deletion is put off while the shader is attached, so its status and log can still be read.
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (compiled) return;
    InfoLog log{};
    glGetShaderInfoLog(shader, log.size(), nullptr, log.data());
    throw std::runtime_error(std::string("a shader does not compile: ") + log.data());
}

}  // namespace

// If a step throws, the _program member is already built, so its destructor still deletes the
// program.
Shader::Shader(std::string_view vertexSource, std::string_view fragmentSource) {
    AttachStage(id(), GL_VERTEX_SHADER, vertexSource);
    AttachStage(id(), GL_FRAGMENT_SHADER, fragmentSource);
    glLinkProgram(id());

    GLint linked = GL_FALSE;
    glGetProgramiv(id(), GL_LINK_STATUS, &linked);
    if (linked) return;
    InfoLog log{};
    glGetProgramInfoLog(id(), log.size(), nullptr, log.data());
    throw std::runtime_error(std::string("a shader does not link: ") + log.data());
}

void Shader::Use() const { glUseProgram(id()); }

// A name that the linked program does not use has location -1, which glUniform calls ignore, so
// setting it does nothing.
void Shader::Set(const char* name, int value) const {
    glUniform1i(glGetUniformLocation(id(), name), value);
}

void Shader::Set(const char* name, float value) const {
    glUniform1f(glGetUniformLocation(id(), name), value);
}

void Shader::Set(const char* name, const glm::vec2& value) const {
    glUniform2fv(glGetUniformLocation(id(), name), 1, &value.x);
}

void Shader::Set(const char* name, const glm::vec3& value) const {
    glUniform3fv(glGetUniformLocation(id(), name), 1, &value.x);
}

void Shader::Set(const char* name, const glm::vec4& value) const {
    glUniform4fv(glGetUniformLocation(id(), name), 1, &value.x);
}

void Shader::Set(const char* name, const glm::mat4& value) const {
    // glm keeps matrices column by column, as OpenGL expects, so nothing is transposed.
    glUniformMatrix4fv(glGetUniformLocation(id(), name), 1, GL_FALSE, &value[0].x);
}

}  // namespace tarnwick
