// Puts whatever the bytes describe where a file is read: a regular file of any size, a FIFO with or without bytes
// waiting in it, a folder, a device, a socket or links to them, and reads it under any limit. A read that waits shows
// as a timeout, one that takes more than its limit as a crash. Run it as docs/testing.md says.

#include <array>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include "engine/host/RegularFile.h"

namespace lantern {
namespace {

namespace fs = std::filesystem;

void Require(bool condition) {
    if (!condition) std::abort();
}

const std::string& Folder() {
    static const std::string folder = [] {
        std::string path = fs::temp_directory_path() / "regular-file-fuzzer-XXXXXX";
        Require(mkdtemp(path.data()) != nullptr);
        return path;
    }();
    return folder;
}

enum class Kind : std::uint8_t {
    Regular,
    LinkToRegular,
    Fifo,
    FullFifo,
    Folder,
    DevZero,
    DevNull,
    Socket,
    Loop,
    Count
};

/// Makes `kind` at `path`, with `bytes` in it where it holds any. The descriptor keeps a FIFO's bytes waiting.
int Put(Kind kind, const std::string& path, const std::string& bytes) {
    fs::remove_all(path);
    fs::remove_all(path + ".target");
    const auto makeFifo = [&] { Require(mkfifo(path.c_str(), 0600) == 0); };
    switch (kind) {
        case Kind::Regular: std::ofstream(path, std::ios::binary) << bytes; return -1;
        case Kind::LinkToRegular:
            std::ofstream(path + ".target", std::ios::binary) << bytes;
            fs::create_symlink(path + ".target", path);
            return -1;
        case Kind::Fifo: makeFifo(); return -1;
        case Kind::FullFifo: {
            makeFifo();
            const int writer = open(path.c_str(), O_RDWR | O_NONBLOCK);
            Require(writer >= 0);
            [[maybe_unused]] const auto ignored = write(writer, bytes.data(), bytes.size());
            return writer;
        }
        case Kind::Folder: fs::create_directory(path); return -1;
        case Kind::DevZero: fs::create_symlink("/dev/zero", path); return -1;
        case Kind::DevNull: fs::create_symlink("/dev/null", path); return -1;
        case Kind::Socket: {
            const int listener = socket(AF_UNIX, SOCK_STREAM, 0);
            sockaddr_un address{.sun_family = AF_UNIX};
            path.copy(address.sun_path, sizeof address.sun_path - 1);
            Require(bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0);
            return listener;
        }
        case Kind::Loop: fs::create_symlink(path, path); return -1;
        case Kind::Count: break;
    }
    return -1;
}

}  // namespace
}  // namespace lantern

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace lantern;
    if (size < 4) return 0;
    const auto kind = static_cast<Kind>(data[0] % static_cast<int>(Kind::Count));
    const std::size_t limit = (data[1] << 16 | data[2] << 8 | data[3]) % (size + 2);
    const std::string bytes(reinterpret_cast<const char*>(data + 4), size - 4);
    const std::string path = Folder() + "/file";
    const int held = Put(kind, path, bytes);
    try {
        const std::string read = RegularFile::Read(path, limit);
        Require(kind == Kind::Regular || kind == Kind::LinkToRegular);
        Require(read == bytes && read.size() <= limit);
    } catch (const std::system_error& error) {
        const bool isRegular = kind == Kind::Regular || kind == Kind::LinkToRegular;
        Require(!isRegular || (bytes.size() > limit && RegularFile::Is(error, RegularFile::Refusal::TooLarge)));
        Require(isRegular || kind == Kind::Loop || RegularFile::Is(error, RegularFile::Refusal::NotRegular));
    }
    if (held >= 0) close(held);
    return 0;
}
