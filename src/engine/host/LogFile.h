#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

#include "engine/host/FileDescriptor.h"

namespace lantern {

/// The file that the engine log goes to on a desktop, beside the player's data. Past its limit it starts anew and keeps
/// what it held under an older name, so that the two never take much more than twice the limit. It is opened as every
/// log in the player's data is, by `AppendedFile`: a link in its place gives way to a new file, a FIFO or a device is
/// refused, and a new file is its owner's alone, which spdlog's own file sinks do not promise. A line that cannot be
/// written is lost, never the game; the first such loss is said on standard error. One thread at a time may use it.
class LogFile {
public:
    static constexpr std::size_t kLimit = std::size_t{1} << 20;

    /// Throws `std::system_error`, naming `path`, when the file cannot be opened.
    LogFile(std::string path, std::string olderPath, std::size_t limit = kLimit);

    /// Writes `line` as it is, ending included.
    void Append(std::string_view line);

private:
    /// Appends to the file at `_path`, which it makes when there is none. Returns why it cannot, and is then closed.
    std::error_code Open();
    /// Keeps the file under `_olderPath`, or, where it cannot be renamed, empties it.
    void StartAnew();
    void Write(std::string_view line);
    void Lose(std::error_code error);

    std::string _path;
    std::string _olderPath;
    std::size_t _limit;
    std::size_t _size = 0;
    std::optional<FileDescriptor> _file;
    bool _lostOne = false;
};

}  // namespace lantern
