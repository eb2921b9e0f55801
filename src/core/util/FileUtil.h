#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "engine/host/FileDescriptor.h"

namespace lantern {

/// The system calls that replacing a file is made of, with their results and `errno`. Tests make them fail.
class FileCalls {
public:
    virtual ~FileCalls() = default;
    /// A new, empty file for its owner only, in place of whatever had the name unless it is a folder. A link there goes
    /// and is never written through.
    virtual int Create(const char* path) const;
    virtual std::ptrdiff_t Write(int file, std::string_view bytes) const;
    virtual int Sync(int file) const;
    virtual int Close(int file) const;
    virtual int Rename(const char* from, const char* to) const;

    static const FileCalls& System();
};

/// Whole-file operations for the player's data. Failures throw `std::system_error`, naming the path.
struct FileUtil {
    enum class Durability {
        /// Survives the end of the process, and never waits for the disk.
        Cached,
        /// Survives a power cut too.
        Synced,
    };

    /// What a reader that names no limit of its own takes at most.
    static constexpr std::size_t kLargestFile = std::size_t{64} << 20;

    static bool Exists(const std::string& path);
    /// Every file that the game opens to write in the player's data, SQLite's aside, is opened by this or, to add to
    /// its end, by `AppendedFile::Open`, so that none of them writes through a link or to anything but a regular file.
    /// It makes a new file as `FileCalls::Create` says, and throws `std::system_error` naming the path.
    static FileDescriptor Create(const std::string& path);
    /// A regular file of at most `limit` bytes; anything else is refused as `RegularFile::Read` says, and counts as a
    /// damaged file. Each feature names the limit of what it keeps.
    static std::string Read(const std::string& path, std::size_t limit = kLargestFile);
    /// Writes `bytes` beside `path` and renames them over it, so that `path` is at all times the whole old or the whole
    /// new file. Only its owner can read the new one. What stands at the draft's name and is neither a regular file nor
    /// a link is set aside first, as `SetAside` says.
    static void Replace(const std::string& path, std::string_view bytes, Durability durability = Durability::Cached,
                        const FileCalls& calls = FileCalls::System());
    /// Makes the folder with its parents, each of them open to its owner only. A folder that exists keeps its mode: it
    /// may be one that the player named, or the system's.
    static void MakePrivateFolder(const std::string& path);
    /// The same for a folder of the game's own below `root`, which the player chose and which may lie anywhere: links
    /// on the way to it, and ".." after one, are followed as the system follows them. Below it, a link in place of the
    /// folder or of one on the way would lead the game's files elsewhere: it goes, with a warning that names where it
    /// led, and a new folder takes its place. What it led to is never touched.
    static void MakeOwnFolder(const std::string& root, const std::string& path);
    /// Keeps the file under the first free name of `path.damaged-1`, `-2`, ..., which it returns. Where the file system
    /// allows it, `path` stays too until the caller replaces it, so that a crash in between cannot make it vanish.
    static std::string SetAside(const std::string& path);
};

}  // namespace lantern
