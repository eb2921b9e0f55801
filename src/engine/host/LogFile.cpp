/*
 * Appends finished lines to one file and counts its bytes, so that the file can be set aside
 * before a line takes it past the limit. The constructor throws when the first opening fails,
 * while later failures go to Lose and the program runs on. An empty _file means that nothing is
 * open, and lines are then dropped.
 */
#include "engine/host/LogFile.h"

#include <cerrno>
#include <cstdio>
#include <utility>

#include <fmt/format.h>
#include <unistd.h>

#include "engine/host/AppendedFile.h"

namespace lantern {

namespace {

std::error_code LastError() {
    return {errno, std::generic_category()};
}

}  // namespace

LogFile::LogFile(std::string path, std::string olderPath, std::size_t limit)
    : _path(std::move(path)), _olderPath(std::move(olderPath)), _limit(limit) {
    if (const std::error_code error = Open()) throw std::system_error(error, "cannot write the log to " + _path);
}

std::error_code LogFile::Open() {
    try {
        _file.emplace(AppendedFile::Open(_path));
    } catch (const std::system_error& error) {
        _file.reset();
        return error.code();
    }
    // The file may already hold lines from before, and these count towards the limit.
    const off_t size = ::lseek(_file->Get(), 0, SEEK_END);
    if (size < 0) {
        _file.reset();
        return LastError();
    }
    _size = static_cast<std::size_t>(size);
    return {};
}

void LogFile::Append(std::string_view line) {
    // An empty file takes a line of any length, as starting anew would gain no room. With a limit
    // of 100 and 90 bytes held, a line of 10 still fits and one of 11 starts anew.
    if (_file && _size > 0 && _size + line.size() > _limit) StartAnew();
    if (_file) Write(line);
}

void LogFile::StartAnew() {
    // The open descriptor follows the renamed file, so Open has to run again to get a new one at
    // _path.
    if (::rename(_path.c_str(), _olderPath.c_str()) == 0) {
        if (const std::error_code error = Open()) Lose(error);
    } else if (::ftruncate(_file->Get(), 0) == 0) {
        _size = 0;
    } else {
        // A file that can neither be set aside nor emptied would grow without end.
        Lose(LastError());
        _file.reset();
    }
}

void LogFile::Write(std::string_view line) {
    if (!_file->WriteAll(line)) return Lose(LastError());
    _size += line.size();
}

void LogFile::Lose(std::error_code error) {
    // The log cannot report on itself: the line would come straight back here.
    if (std::exchange(_lostOne, true)) return;
    fmt::print(stderr, "Lines of the log are lost: cannot write {}: {}\n", _path, error.message());
}

}  // namespace lantern
