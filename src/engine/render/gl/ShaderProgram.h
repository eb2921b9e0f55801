#pragma once

#include <string>
#include <string_view>

namespace lantern {

/// Owns one linked pair of shaders.
class ShaderProgram {
public:
    /// Throws with `name` and the compiler's messages.
    ShaderProgram(std::string_view name, const std::string& vertexSource, const std::string& fragmentSource);
    ShaderProgram(const ShaderProgram&) = delete;
    ShaderProgram& operator=(const ShaderProgram&) = delete;
    ~ShaderProgram();

    void Use() const;
    /// -1, which GL ignores, for a uniform that the program lacks.
    int Uniform(const char* name) const;

private:
    unsigned _id;
};

}  // namespace lantern
