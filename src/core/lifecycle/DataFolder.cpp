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

struct RealFolder {
    std::string path;
};

constexpr std::string_view kOwnFiles[] = {StatusFile::kName,         StatusFile::kBackupName, DataFolder::kDeviceId,
                                          DataFolder::kRemoteConfig, DataFolder::kServiceLog, DataFolder::kAdConsent,
                                          DataFolder::kLog,          DataFolder::kOlderLog};

/// A file's unfinished draft and its damaged copies, as `FileUtil` names them, count too.
bool IsOwn(const std::string& name) {
    return name == GameConfig::Project_Name || std::ranges::any_of(kOwnFiles, [&](std::string_view own) {
               if (!name.starts_with(own)) return false;
               const std::string rest = name.substr(own.size());
               return rest.empty() || rest == ".new" || rest.starts_with(".damaged-") ||
                      rest.starts_with(".new.damaged-");
           });
}

bool Succeeded(const std::error_code& error, const fs::path& path) {
    if (error) Logger::Error("[DataFolder] Cannot delete {}: {}", path.string(), error.message());
    return !error;
}

bool DeleteOwnEntries() {
    const fs::path folder = DataFolder::Path();
    std::error_code error;
    const std::vector<fs::path> entries(fs::directory_iterator(folder, error), {});
    bool complete = error == std::errc::no_such_file_or_directory || Succeeded(error, folder);
    for (const fs::path& entry : entries) {
        if (!IsOwn(entry.filename())) continue;
        entry.filename() == GameConfig::Project_Name ? fs::remove_all(entry, error) : fs::remove(entry, error);
        complete &= Succeeded(error, entry);
    }
    // This fails, as it should, while anything else is in there. Where the player's link leads stays, so that the link
    // is not left leading nowhere.
    if (!fs::is_symlink(Device::Current().dataFolder, error)) fs::remove(folder, error);
    return complete;
}

}  // namespace

const std::string& DataFolder::Path() {
    std::string& path = RunInstance<RealFolder>().path;
    if (!path.empty()) return path;
    const std::string& named = Device::Current().dataFolder;
    std::error_code missing;
    // A folder that could not be made is named as it was: every use of it then fails, and says why.
    path = fs::canonical(named, missing).string();
    if (missing) path = named;
    return path;
}

std::string DataFolder::PathOf(std::string_view name) {
    return fmt::format("{}/{}", Path(), name);
}

void DataFolder::MakeOwnFolder(const std::string& path) {
    FileUtil::MakeOwnFolder(Path(), path);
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
