#pragma once

#include <cerrno>
#include <cstddef>
#include <string_view>
#include <utility>

#include <unistd.h>

namespace lantern {

/// An open file of the system's, closed when it goes unless it was handed on.
class FileDescriptor {
public:
    explicit FileDescriptor(int descriptor) : _descriptor(descriptor) {}
    FileDescriptor(FileDescriptor&& other) noexcept : _descriptor(other.Release()) {}
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    ~FileDescriptor() {
        if (_descriptor >= 0) ::close(_descriptor);
    }

    /// Negative when the file could not be opened.
    int Get() const { return _descriptor; }
    /// Hands the file on, for a caller that must see whether closing it works.
    int Release() { return std::exchange(_descriptor, -1); }

    /// Writes all of `bytes`, going on after a write that was interrupted or took only a part. False, with `errno`
    /// set, once the system takes no more; what it took stays written.
    bool WriteAll(std::string_view bytes) const {
        while (!bytes.empty()) {
            const ssize_t written = ::write(_descriptor, bytes.data(), bytes.size());
            if (written < 0 && errno == EINTR) continue;
            if (written == 0) errno = EIO;
            if (written <= 0) return false;
            bytes.remove_prefix(static_cast<std::size_t>(written));
        }
        return true;
    }

private:
    int _descriptor;
};

}  // namespace lantern
