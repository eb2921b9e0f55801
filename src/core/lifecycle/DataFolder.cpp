#include "core/lifecycle/DataFolder.h"

#include <algorithm>
#include <filesystem>
#include <vector>

#include "core/config/GameConfig.h"
#include "core/database/SqliteService.h"
#include "core/status/StatusFile.h"
#include "core/status/StatusUtil.h"
#include "core/util/FileUtil.h"
#include "engine/host/Application.h"
#include "engine/host/Device.h"
#include "engine/host/Logger.h"

namespace lantern {

namespace {

namespace fs = std::filesystem;

struct Erasure {
    bool begun = false;
};

constexpr std::string_view kOwnFiles[] = {StatusFile::kName,         StatusFile::kBackupName, DataFolder::kDeviceId,
                                          DataFolder::kRemoteConfig, DataFolder::kServiceLog, DataFolder::kAdConsent,
                                          DataFolder::kLog,          DataFolder::kOlderLog};

/// A file's unfinished draft and its damaged copies, as `FileUtil` names them, count too.
bool IsOwn(const std::string& name) {
    return name == GameConfig::Project_Name || std::ranges::any_of(kOwnFiles, [&](std::string_view own) {
               if (!name.starts_with(own)) return false;
               const std::string rest = name.substr(own.size());
               return rest.empty() || rest == ".new" || rest.starts_with(".damaged-");
           });
}

bool Succeeded(const std::error_code& error, const fs::path& path) {
    if (error) Logger::Error("[DataFolder] Cannot delete {}: {}", path.string(), error.message());
    return !error;
}

bool DeleteOwnEntries() {
    const fs::path folder = Device::Current().dataFolder;
    std::error_code error;
    const std::vector<fs::path> entries(fs::directory_iterator(folder, error), {});
    bool complete = error == std::errc::no_such_file_or_directory || Succeeded(error, folder);
    for (const fs::path& entry : entries) {
        if (!IsOwn(entry.filename())) continue;
        entry.filename() == GameConfig::Project_Name ? fs::remove_all(entry, error) : fs::remove(entry, error);
        complete &= Succeeded(error, entry);
    }
    // This fails, as it should, while anything else is in there.
    if (!fs::is_symlink(folder, error)) fs::remove(folder, error);
    return complete;
}

}  // namespace

std::string DataFolder::PathOf(std::string_view name) {
    return fmt::format("{}/{}", Device::Current().dataFolder, name);
}

void DataFolder::MakeOwnFolder(const std::string& path) {
    FileUtil::MakeOwnFolder(Device::Current().dataFolder, path);
}

bool DataFolder::TryMakeOwnFolder(const std::string& path) {
    try {
        MakeOwnFolder(path);
        return true;
    } catch (const std::exception& error) {
        Logger::Error("[DataFolder] {}", error.what());
        return false;
    }
}

bool DataFolder::Erase() {
    RunInstance<Erasure>().begun = true;
    StatusUtil::StopSaving();
    SqliteService::Instance().SQLClose();
    Logger::StopWritingToFile();
    // A download may still arrive in the run's last moments.
    Application::Instance().Quitting.Add(Owner::Run(), [] { DeleteOwnEntries(); });
    return DeleteOwnEntries();
}

bool DataFolder::IsErased() {
    return RunInstance<Erasure>().begun;
}

}  // namespace lantern
