/*
 * Manages one GL texture of fixed size: the constructors allocate it, Write copies texels into a
 * part of it and the destructor deletes it. Constructing and writing leave it bound to
 * GL_TEXTURE_2D, and both need a current GL context.
 */
#include "engine/render/gl/Texture.h"

#include <GLES3/gl3.h>

namespace lantern {

Texture::Texture(int width, int height, Wrap wrap) : _size(width, height) {
    glGenTextures(1, &_id);
    glBindTexture(GL_TEXTURE_2D, _id);
    // The storage has a single level, so the filters below must not ask for mipmaps.
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, width, height);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    for (const GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T}) {
        glTexParameteri(GL_TEXTURE_2D, axis, wrap == Wrap::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE);
    }
}

Texture::Texture(const Texels& texels, Wrap wrap) : Texture(texels.width, texels.height, wrap) {
    Write(0, 0, texels);
}

Texture& Texture::operator=(Texture&& other) noexcept {
    // The old texture passes to `other`, whose destructor deletes it.
    std::swap(_id, other._id);
    std::swap(_size, other._size);
    return *this;
}

Texture::~Texture() {
    if (_id != 0) glDeleteTextures(1, &_id);
}

int Texture::MaxSide() {
    GLint side = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &side);
    return side;
}

void Texture::Write(int x, int y, const Texels& texels) const {
    glBindTexture(GL_TEXTURE_2D, _id);
    glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, texels.width, texels.height, GL_RGBA, GL_UNSIGNED_BYTE,
                    texels.texels.data());
}

}  // namespace lantern
