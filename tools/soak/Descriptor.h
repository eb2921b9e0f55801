#pragma once

#include <cerrno>
#include <system_error>

#include <unistd.h>

namespace lantern {

/// Owns the file descriptor that a system call returned, or throws that call's error.
class Descriptor {
public:
    Descriptor(int descriptor, const char* call) : _descriptor(descriptor) {
        if (descriptor < 0) throw std::system_error(errno, std::generic_category(), call);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() { close(_descriptor); }

    operator int() const { return _descriptor; }

private:
    int _descriptor;
};

}  // namespace lantern
