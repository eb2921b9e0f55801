#pragma once

#include <fstream>
#include <functional>
#include <string>

#include "engine/resources/Texels.h"

namespace lantern {

/// The form in which sprites ship, made to be loaded within the frame that first shows them: every mip level, padded,
/// in bands of rows that are LZ4 blocks. A band goes to its texture while it is still in the processor's cache, so no
/// picture is ever whole in memory twice. The content builder compiles this too.
class TexelFile {
public:
    /// Is given whole rows, and the number of the first.
    using BandReader = std::function<void(int firstRow, const Texels& band)>;

    /// The bytes of the file for a picture.
    static std::string Encode(Texels picture);

    /// Throws when the file is missing or of another kind.
    explicit TexelFile(std::string path);

    /// Of the first level, without its padding.
    int Width() const { return _header.width; }
    int Height() const { return _header.height; }
    const Texels::Box& OpaqueCore() const { return _header.opaqueCore; }
    /// Hands over a padded level from the top down. Throws when the file is damaged.
    void ReadLevel(int level, const BandReader& reader);
    /// The first level, without its padding.
    Texels ReadPicture();

private:
    /// In the machine's byte order. Each band that follows is its length in bytes, as 32 bits, and its block.
    struct Header {
        std::array<char, 4> tag{'T', 'X', 'L', '2'};
        std::int32_t width = 0;
        std::int32_t height = 0;
        Texels::Box opaqueCore;
        std::array<std::uint32_t, Texels::kMipLevels> levelOffsets{};
    };

    void ReadBand(Texels& band);
    void Require(bool condition) const;

    std::string _path;
    std::ifstream _file;
    Header _header;
    /// Kept for its memory.
    std::string _block;
};

}  // namespace lantern
