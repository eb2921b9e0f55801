#include "core/status/StatusFile.h"

#include <system_error>

#include "core/status/BackupWriter.h"
#include "engine/host/Logger.h"

namespace lantern {
namespace {

/// Runs one step on the disk, and tells whether it worked.
bool Attempt(const auto& step) {
    try {
        step();
        return true;
    } catch (const std::system_error& error) {
        Logger::Error("[StatusUtil] {}", error.what());
        return false;
    }
}

/// A player's file holds some kilobytes; one past this is damage, and is set aside like any other.
constexpr std::size_t kLargestFile = std::size_t{8} << 20;

std::optional<StatusCodec::Members> ReadMembers(const std::string& path, std::string& image) {
    if (!Attempt([&] { image = FileUtil::Read(path, kLargestFile); })) return std::nullopt;
    return StatusCodec::SplitObject(image);
}

bool IsWhole(StatusCodec::Members& members, StatusFile::Check check) {
    return !check || check(members);
}

bool SetAside(const std::string& path) {
    return Attempt([&] {
        const std::string aside = FileUtil::SetAside(path);
        Logger::Error("[StatusUtil] {} is damaged and is kept as {}", path, aside);
    });
}

}  // namespace

StatusFile::StatusFile(const std::string& folder, const FileCalls& calls)
    : _path(folder + "/" + kName),
      _backupPath(folder + "/" + kBackupName),
      _calls(calls),
      _backup(std::make_unique<BackupWriter>(_backupPath, calls)) {
    Attempt([&] { FileUtil::MakePrivateFolder(folder); });
}

StatusFile::~StatusFile() = default;

StatusCodec::Members StatusFile::Read(Check check) {
    if (!FileUtil::Exists(_path)) return {};
    std::string image;
    auto members = ReadMembers(_path, image);
    return members && IsWhole(*members, check) ? std::move(*members) : Recover(std::move(members), check);
}

StatusCodec::Members StatusFile::Recover(std::optional<StatusCodec::Members> left, Check check) {
    _isDamaged = true;
    if (FileUtil::Exists(_backupPath)) {
        std::string image;
        auto backup = ReadMembers(_backupPath, image);
        if (backup && IsWhole(*backup, check)) {
            ReplaceFile(image);
            return std::move(*backup);
        }
        SetAside(_backupPath);
        if (!left) left = std::move(backup);
    }
    // Whatever still reads of the newer copy is better than the defaults; the damaged files are kept as they were.
    return left.value_or(StatusCodec::Members());
}

void StatusFile::ReplaceFile(const std::string& image) {
    if (_isDamaged && !SetAside(_path)) return;
    _isDamaged = false;
    Attempt([&] { FileUtil::Replace(_path, image, FileUtil::Durability::Cached, _calls); });
}

void StatusFile::Write(std::string image) {
    if (!_backup) return;
    ReplaceFile(image);
    _backup->Post(std::move(image));
}

void StatusFile::Close() {
    _backup.reset();
}

}  // namespace lantern
