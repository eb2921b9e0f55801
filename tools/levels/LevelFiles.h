#pragma once

// Writes the level files, and the digests that tell whether anything has changed.

#include <filesystem>
#include <string>
#include <vector>

#include "levels/Dealer.h"

namespace lantern::levels {

/// Writes `<bundle>/level_<n>.bytes` under `folder` for every level.
void WriteLevels(const std::vector<Level>& levels, const std::filesystem::path& folder);

/// The SHA-256 of the levels' messages. It is taken before compression, whose output may differ between machines.
std::string DigestOfLevels(const std::vector<Level>& levels);

/// The SHA-256 of the files' contents.
std::string DigestOfFiles(const std::vector<std::filesystem::path>& files);

/// The digest kept in a file; empty when there is no such file.
std::string ReadDigest(const std::filesystem::path& file);
void WriteDigest(const std::filesystem::path& file, const std::string& digest);

}  // namespace lantern::levels
