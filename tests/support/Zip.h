#pragma once

#include <string>
#include <vector>

#include <sys/stat.h>
#include <zip.h>

#include "core/util/FileUtil.h"
#include "engine/host/TemporaryFolder.h"

namespace lantern {

struct ZipEntry {
    std::string name;
    std::string bytes;
    /// With `S_IFLNK` the bytes are the link's target.
    unsigned type = S_IFREG;
};

/// The bytes of an archive with these entries, whatever their names. Short ones are stored as they are.
/// A program that includes this links `PkgConfig::zip`.
inline std::string MakeZip(const std::vector<ZipEntry>& entries) {
    const TemporaryFolder folder;
    const std::string path = folder.Path() + "/archive.zip";
    zip_t* archive = zip_open(path.c_str(), ZIP_CREATE, nullptr);
    for (const auto& [name, bytes, type] : entries) {
        const auto index =
            zip_file_add(archive, name.c_str(), zip_source_buffer(archive, bytes.data(), bytes.size(), 0), 0);
        zip_file_set_external_attributes(archive, index, 0, ZIP_OPSYS_UNIX, (type | 0644) << 16);
        zip_set_file_compression(archive, index, bytes.size() < 64 ? ZIP_CM_STORE : ZIP_CM_DEFLATE, 1);
    }
    zip_close(archive);
    return FileUtil::Read(path);
}

}  // namespace lantern
