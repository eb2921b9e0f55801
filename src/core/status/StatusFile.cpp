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

StatusCodec::Members StatusFile::Read() {
    if (!FileUtil::Exists(_path)) return {};
    std::string image;
    auto members = ReadMembers(_path, image);
    return members ? std::move(*members) : Recover();
}

StatusCodec::Members StatusFile::Recover() {
    _isDamaged = true;
    std::string image;
    std::optional<StatusCodec::Members> members;
    if (FileUtil::Exists(_backupPath)) {
        members = ReadMembers(_backupPath, image);
        if (!members) SetAside(_backupPath);
    }
    ReplaceFile(members ? image : "{}\n");
    return members.value_or(StatusCodec::Members());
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
