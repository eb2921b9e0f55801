#include "engine/host/RegularFile.h"

#include <cerrno>
#include <cstdint>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/host/FileDescriptor.h"

namespace lantern {
namespace {

class RefusalCategory : public std::error_category {
public:
    const char* name() const noexcept override { return "file"; }
    std::string message(int code) const override {
        switch (static_cast<RegularFile::Refusal>(code)) {
            case RegularFile::Refusal::NotRegular: return "not a regular file";
            case RegularFile::Refusal::TooLarge: return "larger than its limit";
        }
        return "refused";
    }
};

const RefusalCategory kRefusals;

[[noreturn]] void Fail(std::error_code code, const std::string& path) {
    throw std::system_error(code, "cannot read " + path);
}

[[noreturn]] void FailWithErrno(const std::string& path) {
    Fail({errno, std::generic_category()}, path);
}

/// Refuses what is not a regular file, or is larger than `limit`.
void Require(const struct stat& status, std::size_t limit, const std::string& path) {
    if (!S_ISREG(status.st_mode)) Fail(RegularFile::Refusal::NotRegular, path);
    if (static_cast<std::uintmax_t>(status.st_size) > limit) Fail(RegularFile::Refusal::TooLarge, path);
}

/// Up to `count` bytes, fewer only at the end of the file.
std::size_t ReadUpTo(int file, char* into, std::size_t count, const std::string& path) {
    std::size_t done = 0;
    while (done < count) {
        const ssize_t read = ::read(file, into + done, count - done);
        if (read < 0 && errno == EINTR) continue;
        if (read < 0) FailWithErrno(path);
        if (read == 0) break;
        done += static_cast<std::size_t>(read);
    }
    return done;
}

}  // namespace

std::error_code make_error_code(RegularFile::Refusal refusal) {
    return {static_cast<int>(refusal), kRefusals};
}

std::string RegularFile::Read(const std::string& path, std::size_t limit) {
    struct stat status{};
    // A look before opening spares a device the effects of being opened; the open descriptor is looked at again,
    // since the path may have been swapped in between. Without O_NONBLOCK a FIFO's open would wait for a writer.
    if (::stat(path.c_str(), &status) != 0) FailWithErrno(path);
    Require(status, limit, path);
    const FileDescriptor file(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (file.Get() < 0 || ::fstat(file.Get(), &status) != 0) FailWithErrno(path);
    Require(status, limit, path);
    // A regular file may be read in the ordinary way, which some file systems need.
    if (::fcntl(file.Get(), F_SETFL, 0) != 0) FailWithErrno(path);

    std::string bytes(static_cast<std::size_t>(status.st_size), '\0');
    bytes.resize(ReadUpTo(file.Get(), bytes.data(), bytes.size(), path));
    // It may have grown since: read on, one byte beyond the limit at most, which is never kept.
    for (char more[16384];;) {
        const std::size_t left = limit - bytes.size();
        const std::size_t room = left < sizeof more ? left + 1 : sizeof more;
        const std::size_t read = ReadUpTo(file.Get(), more, room, path);
        if (read > left) Fail(Refusal::TooLarge, path);
        bytes.append(more, read);
        if (read < room) return bytes;
    }
}

bool RegularFile::Is(const std::system_error& error, Refusal refusal) {
    return error.code() == make_error_code(refusal);
}

bool RegularFile::IsRefusal(const std::system_error& error) {
    return error.code().category() == kRefusals;
}

}  // namespace lantern
