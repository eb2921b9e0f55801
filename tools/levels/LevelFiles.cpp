/*
 * Encodes dealt levels as protobuf messages, writes them compressed and computes digests.
 * WriteLevels and DigestOfLevels both go through Encode, so the digest is taken over the same
 * bytes that the files hold compressed. DigestOfFiles works on any files, and ReadDigest and
 * WriteDigest keep a digest as text.
 */
#include "levels/LevelFiles.h"

#include <algorithm>
#include <array>
#include <fstream>
#include <iterator>

#include <fmt/format.h>
#include <openssl/sha.h>
#include <zlib.h>

#include "board/levels/LevelCodec.h"
#include "board/rules/BoardFit.h"

namespace lantern::levels {
namespace {

constexpr int kFormatVersion = 1;

std::string Encode(const Level& level) {
    const std::vector<TilePos>& tiles = level.layout.tiles;
    LevelDataConfig message;
    message.set_version(kFormatVersion);
    message.set_levelindex(level.brief.number);
    // The layer count comes from the last tile, so the tiles must be in an order that ends on the
    // top layer: a last z of 2 gives 3 layers.
    SetMaxSizeValue(message, {GridCounts(tiles), tiles.back().z + 1});
    for (int index = 0; index < level.layout.TileCount(); ++index) {
        LTCConfig& tile = *message.add_tiledatas();
        SetPValue(tile, tiles[index]);
        tile.set_i(index);
        tile.set_v(level.values[index]);
        tile.set_ib(std::ranges::count(level.faceDownTiles, index) > 0);
    }
    return message.SerializeAsString();
}

void WriteCompressed(const std::filesystem::path& path, const std::string& bytes) {
    const gzFile file = gzopen(path.c_str(), "wb");
    const bool written = file && gzfwrite(bytes.data(), bytes.size(), 1, file) == 1;
    // Closing flushes what zlib still holds, so its result matters as much as the write's. It
    // stands first in the condition so that the file is closed even after a failed write.
    if (gzclose(file) != Z_OK || !written) throw std::runtime_error("Cannot write " + path.string());
}

std::string Sha256(const std::string& bytes) {
    std::array<unsigned char, SHA256_DIGEST_LENGTH> digest{};
    SHA256(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), digest.data());
    return fmt::format("{:02x}", fmt::join(digest, ""));
}

}  // namespace

void WriteLevels(const std::vector<Level>& levels, const std::filesystem::path& folder) {
    for (const Level& level : levels) std::filesystem::create_directories(folder / level.brief.bundle);
    for (const Level& level : levels) {
        const std::string bytes = Encode(level);
        ParseLevel(bytes);  // Nothing ships that the game would refuse.
        WriteCompressed(folder / level.brief.bundle / fmt::format("level_{}.bytes", level.brief.number), bytes);
    }
}

std::string DigestOfLevels(const std::vector<Level>& levels) {
    std::string messages;
    for (const Level& level : levels) messages += Encode(level);
    return Sha256(messages);
}

std::string DigestOfFiles(const std::vector<std::filesystem::path>& files) {
    std::string digests;
    for (const auto& path : files) {
        std::ifstream file(path, std::ios::binary);
        if (!file) throw std::runtime_error("Cannot read " + path.string());
        // Each file adds 64 characters whatever its size, so bytes that move from one file to the
        // next change the result. The order of the files counts, their names do not.
        digests += Sha256({std::istreambuf_iterator<char>(file), {}});
    }
    return Sha256(digests);
}

std::string ReadDigest(const std::filesystem::path& file) {
    std::string digest;
    std::ifstream(file) >> digest;
    return digest;
}

void WriteDigest(const std::filesystem::path& file, const std::string& digest) {
    // std::endl flushes before the stream is tested; otherwise a failed write might only show when
    // the stream is destroyed, and go unnoticed.
    if (!(std::ofstream(file) << digest << std::endl)) throw std::runtime_error("Cannot write " + file.string());
}

}  // namespace lantern::levels
