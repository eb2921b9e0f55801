#pragma once

#include <cstddef>
#include <utility>

#include "engine/resources/Texels.h"
#include "engine/scene/Geometry.h"

namespace lantern {

/// Owns one bilinear RGBA texture.
class Texture {
public:
    enum class Wrap { Clamp, Repeat };

    Texture() = default;
    /// Its texels are undefined until written.
    Texture(int width, int height, Wrap wrap = Wrap::Clamp);
    explicit Texture(const Texels& texels, Wrap wrap = Wrap::Clamp);
    Texture(Texture&& other) noexcept : _id(std::exchange(other._id, 0)), _size(std::exchange(other._size, {})) {}
    Texture& operator=(Texture&& other) noexcept;
    ~Texture();

    /// The longest side that this GL allows.
    static int MaxSide();

    void Write(int x, int y, const Texels& texels) const;
    unsigned Id() const { return _id; }
    Vec2 Size() const { return _size; }
    std::size_t Bytes() const { return static_cast<std::size_t>(_size.x * _size.y) * sizeof(Texels::Texel); }

private:
    unsigned _id = 0;
    Vec2 _size{0};
};

}  // namespace lantern
