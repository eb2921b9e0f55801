/*
 * Compiles and attaches both stages, then links, and judges success by the link alone, since a
 * stage that failed to compile makes that fail too. Both stages are tried first, so the exception
 * carries the messages of each.
 */
#include "engine/render/gl/ShaderProgram.h"

#include <array>
#include <stdexcept>

#include <GLES3/gl3.h>

namespace lantern {

namespace {

using Messages = std::array<char, 1024>;

/// Returns the compiler's complaints, if it failed.
std::string Attach(GLuint program, GLenum stage, const std::string& source) {
    const GLuint shader = glCreateShader(stage);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint compiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    Messages messages{};
    if (!compiled) glGetShaderInfoLog(shader, messages.size(), nullptr, messages.data());
    glAttachShader(program, shader);
    // Only marks it for deletion: the shader goes when the program that it is attached to does.
    glDeleteShader(shader);
    return messages.data();
}

}  // namespace

ShaderProgram::ShaderProgram(std::string_view name, const std::string& vertexSource, const std::string& fragmentSource)
    : _id(glCreateProgram()) {
    std::string errors = Attach(_id, GL_VERTEX_SHADER, vertexSource);
    errors += Attach(_id, GL_FRAGMENT_SHADER, fragmentSource);
    glLinkProgram(_id);
    GLint linked = GL_FALSE;
    glGetProgramiv(_id, GL_LINK_STATUS, &linked);
    if (linked) return;
    Messages messages{};
    glGetProgramInfoLog(_id, messages.size(), nullptr, messages.data());
    // The destructor does not run when the constructor throws.
    glDeleteProgram(_id);
    // The linker's message is used only if neither stage had one.
    throw std::runtime_error(std::string(name) + ": " + (errors.empty() ? messages.data() : errors));
}

ShaderProgram::~ShaderProgram() {
    glDeleteProgram(_id);
}

void ShaderProgram::Use() const {
    glUseProgram(_id);
}

int ShaderProgram::Uniform(const char* name) const {
    return glGetUniformLocation(_id, name);
}

}  // namespace lantern
