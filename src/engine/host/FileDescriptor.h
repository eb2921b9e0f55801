#pragma once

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

private:
    int _descriptor;
};

}  // namespace lantern
