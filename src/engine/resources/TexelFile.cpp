/*
 * Writes and reads pictures as a header followed by the bands of each mip level. Encoding pads and
 * compresses one level after another and notes where each begins; reading seeks to such an offset
 * and decompresses band by band into one reused buffer. Both sides derive the band height from the
 * padded width alone, since the file does not store it. A change to that rule or to the header's
 * layout makes existing files unreadable.
 */
#include "engine/resources/TexelFile.h"

#include <algorithm>
#include <cstring>
#include <span>
#include <stdexcept>

#include <lz4.h>
#include <lz4hc.h>

namespace lantern {

namespace {

constexpr int kBandTexels = 64 << 10;
constexpr int kLongestSide = 8192;
/// Harder work than this makes the build slower, and the files hardly smaller.
constexpr int kEffort = 6;

// Rounds down: a padded width of 1026 gives 65536 / 1026 = 63 rows. The longest side the reader
// accepts, 8192, is 8194 padded and still gives 7, so a band is never empty there.
int RowsPerBand(int width) {
    return kBandTexels / width;
}

template <class T>
char* BytesOf(T* data) {
    return reinterpret_cast<char*>(data);
}

void AppendBand(std::string& bytes, std::span<Texels::Texel> band) {
    const auto size = static_cast<int>(band.size_bytes());
    std::string block(LZ4_compressBound(size), '\0');
    // A fixed 32-bit type, because its raw bytes go into the file ahead of the block.
    std::int32_t length = LZ4_compress_HC(BytesOf(band.data()), block.data(), size, LZ4_compressBound(size), kEffort);
    bytes.append(BytesOf(&length), sizeof length).append(block, 0, length);
}

void AppendLevel(std::string& bytes, Texels padded) {
    const std::size_t bandTexels = static_cast<std::size_t>(RowsPerBand(padded.width)) * padded.width;
    for (std::span rest(padded.texels); !rest.empty();) {
        // The last band takes whatever rows are left.
        const std::span band = rest.first(std::min(bandTexels, rest.size()));
        AppendBand(bytes, band);
        rest = rest.subspan(band.size());
    }
}

}  // namespace

std::string TexelFile::Encode(Texels picture) {
    Header header{.width = picture.width, .height = picture.height, .opaqueCore = picture.OpaqueCore()};
    // Reserves room for the header, which is copied in last because the offsets are known only
    // once the levels are written.
    std::string bytes(sizeof header, '\0');
    for (std::uint32_t& offset : header.levelOffsets) {
        offset = static_cast<std::uint32_t>(bytes.size());
        AppendLevel(bytes, picture.Padded());
        picture = picture.Halved();
    }
    std::memcpy(bytes.data(), &header, sizeof header);
    return bytes;
}

TexelFile::TexelFile(std::string path) : _path(std::move(path)), _file(_path, std::ios::binary) {
    Require(_file.read(BytesOf(&_header), sizeof _header) && _header.tag == Header().tag);
    // Also keeps `RowsPerBand` above 0, without which `ReadLevel` would never advance.
    Require(std::min(Width(), Height()) > 0 && std::max(Width(), Height()) <= kLongestSide);
}

void TexelFile::ReadLevel(int level, const BandReader& reader) {
    const int height = Texels::SideAt(Height(), level) + 2 * Texels::kPadding;
    Texels band{.width = Texels::SideAt(Width(), level) + 2 * Texels::kPadding};
    _file.seekg(_header.levelOffsets.at(level));
    // The step uses the height set inside the loop, so it moves on by the band just read.
    for (int row = 0; row < height; row += band.height) {
        band.height = std::min(RowsPerBand(band.width), height - row);
        ReadBand(band);
        reader(row, band);
    }
}

Texels TexelFile::ReadPicture() {
    Texels picture{Width(), Height(), {}};
    ReadLevel(0, [&](int firstRow, const Texels& band) {
        for (int row = 0; row < band.height; ++row) {
            // Drops the padding rows: row 0 of the level is y = -1, and its last row is y =
            // height.
            if (const int y = firstRow + row - Texels::kPadding; y < 0 || y >= picture.height) continue;
            const Texels::Texel* first = &band.At(Texels::kPadding, row);
            picture.texels.insert(picture.texels.end(), first, first + picture.width);
        }
    });
    return picture;
}

void TexelFile::ReadBand(Texels& band) {
    band.texels.resize(static_cast<std::size_t>(band.width) * band.height);
    const auto size = static_cast<int>(std::span(band.texels).size_bytes());
    std::int32_t length = 0;
    // The length is checked before it sizes the buffer, so a damaged one cannot ask for a huge
    // allocation.
    Require(_file.read(BytesOf(&length), sizeof length) && length > 0 && length <= LZ4_compressBound(size));
    _block.resize(length);
    Require(_file.read(_block.data(), length) &&
            LZ4_decompress_safe(_block.data(), BytesOf(band.texels.data()), length, size) == size);
}

void TexelFile::Require(bool condition) const {
    if (!condition) throw std::runtime_error("cannot read the picture \"" + _path + '"');
}

}  // namespace lantern
