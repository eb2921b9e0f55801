#include "engine/host/AppendedFile.h"

#include <cerrno>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/host/RegularFile.h"

namespace lantern {
namespace {

// O_NONBLOCK keeps a FIFO from holding the open up; writing to a regular file never waits anyway.
constexpr int kAppend = O_WRONLY | O_APPEND | O_NONBLOCK | O_NOCTTY | O_CLOEXEC;

/// O_NOFOLLOW fails on a link; that, or a file with a second name, is unlinked, and O_EXCL makes a new file or fails,
/// so that nothing put there after the unlink is opened either.
int OpenHere(const char* path) {
    const int file = ::open(path, kAppend | O_NOFOLLOW);
    struct stat status{};
    if (file < 0 && errno != ELOOP && errno != ENOENT) return file;
    if (file >= 0 && (::fstat(file, &status) != 0 || !S_ISREG(status.st_mode) || status.st_nlink == 1)) return file;
    if (file >= 0) ::close(file);
    ::unlink(path);
    return ::open(path, kAppend | O_CREAT | O_EXCL, S_IRUSR | S_IWUSR);
}

[[noreturn]] void Fail(const std::string& path) {
    throw std::system_error(errno, std::generic_category(), "cannot open " + path);
}

}  // namespace

FileDescriptor AppendedFile::Open(const std::string& path) {
    FileDescriptor file(OpenHere(path.c_str()));
    if (file.Get() < 0) Fail(path);
    struct stat status{};
    if (::fstat(file.Get(), &status) != 0) Fail(path);
    if (!S_ISREG(status.st_mode)) throw std::system_error(RegularFile::Refusal::NotRegular, "cannot open " + path);
    return file;
}

}  // namespace lantern
