#pragma once

#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>

#include <sys/stat.h>

namespace lantern {

/// What a hostile or unlucky disk puts where the game reads a file. Reading any of them whole would wait for good or
/// take all the memory.
enum class Hostile { Fifo, Folder, DevZero, LinkToFifo, Huge };

inline constexpr Hostile kHostiles[] = {Hostile::Fifo, Hostile::Folder, Hostile::DevZero, Hostile::LinkToFifo,
                                        Hostile::Huge};

inline const char* NameOf(Hostile kind) {
    constexpr const char* kNames[] = {"a FIFO", "a folder", "a link to /dev/zero", "a link to a FIFO", "a huge file"};
    return kNames[static_cast<int>(kind)];
}

/// Puts one at `path` in place of what was there. A huge file is sparse, so it costs no disk, and larger than any limit
/// of the game's.
inline void PutHostile(const std::string& path, Hostile kind) {
    namespace fs = std::filesystem;
    fs::remove_all(path);
    fs::create_directories(fs::path(path).parent_path());
    const auto fifo = [](const std::string& at) {
        if (::mkfifo(at.c_str(), 0600) != 0) throw std::system_error(errno, std::generic_category(), at);
    };
    switch (kind) {
        case Hostile::Fifo: return fifo(path);
        case Hostile::Folder: fs::create_directory(path); return;
        case Hostile::DevZero: fs::create_symlink("/dev/zero", path); return;
        case Hostile::LinkToFifo:
            fifo(path + ".fifo");
            fs::create_symlink(path + ".fifo", path);
            return;
        case Hostile::Huge:
            std::ofstream(path).put('{');
            fs::resize_file(path, std::uintmax_t{3} << 30);
            return;
    }
}

}  // namespace lantern
