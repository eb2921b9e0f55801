#pragma once

#include <string>

#include "engine/host/FileDescriptor.h"

namespace lantern {

/// Opens a file of the player's data to add to its end, as every log of the game is opened: never through a link, and
/// never anything but a regular file. Any thread may call it.
struct AppendedFile {
    /// The regular file at `path`, or a new one for its owner only. A link in its place, or a file that has a second
    /// name, would lead the lines elsewhere too: it goes, and a new file takes its place. Anything else that is not a
    /// regular file is refused as `RegularFile::Refusal::NotRegular`. Throws `std::system_error` naming the path.
    static FileDescriptor Open(const std::string& path);
};

}  // namespace lantern
