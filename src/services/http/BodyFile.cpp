#include "services/http/BodyFile.h"

#include <cerrno>
#include <cstring>
#include <utility>

#include <fmt/core.h>
#include <unistd.h>

#include "core/util/FileUtil.h"

namespace lantern {

BodyFile::BodyFile(std::string path) : _path(std::move(path)) {
    _descriptor = FileCalls::System().Create(_path.c_str());
    if (_descriptor < 0) Fail("create");
}

BodyFile::~BodyFile() {
    if (_descriptor < 0) return;
    ::close(_descriptor);
    ::unlink(_path.c_str());
}

bool BodyFile::Write(std::string_view bytes) {
    while (_descriptor >= 0 && !bytes.empty()) {
        const std::ptrdiff_t written = FileCalls::System().Write(_descriptor, bytes);
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return Fail("write");
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return _descriptor >= 0;
}

bool BodyFile::Keep() {
    if (_descriptor < 0) return false;
    if (FileCalls::System().Close(std::exchange(_descriptor, -1)) == 0) return true;
    Fail("close");
    ::unlink(_path.c_str());
    return false;
}

bool BodyFile::Fail(const char* step) {
    if (_error.empty()) _error = fmt::format("cannot {} {}: {}", step, _path, std::strerror(errno));
    return false;
}

}  // namespace lantern
