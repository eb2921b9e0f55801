#include "services/packs/OnlineResUtil.h"

#include <filesystem>
#include <system_error>
#include <utility>

#include "core/config/GameConfig.h"
#include "core/config/TestManager.h"
#include "core/lifecycle/DataFolder.h"
#include "core/status/StatusUtil.h"
#include "engine/host/Dispatcher.h"
#include "services/DeveloperToast.h"
#include "services/backend/NetWorkParam.h"
#include "services/http/NetworkUtil.h"
#include "services/packs/PackInstaller.h"

namespace lantern {
namespace {

constexpr const char* kReleasePath = "/api/online_release/";
constexpr const char* kDefaultRelease = "default";
constexpr const char* kInstallFailed = "拉取线上关卡文件失败";

struct Check {
    OnlineResUtil::ReleaseReceiver onRequestFileCallBack;
    int onlineVersion = -1;
    /// From the download of a pack until what its install leaves is cleared away.
    bool packUnderWay = false;
};

std::string ArchiveFolder() {
    return GameConfig::BaseDataPath() + "ZIP";
}

/// Logs why not, when the response is not the archive.
bool IsWholeArchive(const WebResponse& response, int size) {
    if (response.result == WebResponse::Result::ProtocolError) {
        Logger::Info("下载失败: ProtocolError");
    } else if (!response.Succeeded()) {
        Logger::Error("下载错误: {}", response.error);
    } else {
        Logger::Info("下载成功，数据长度: {}", response.received);
    }
    return response.Succeeded() && std::cmp_equal(response.received, size);
}

/// The path that the archive is downloaded to; empty when there is no room for it.
std::string ArchivePath(int size, int dataVersion) {
    if (size <= 0 || std::cmp_greater(size, PackInstaller::kMaxPackBytes)) {
        Logger::Error("下载错误: a pack of {} bytes is not taken", size);
        return "";
    }
    try {
        DataFolder::MakeOwnFolder(ArchiveFolder());
        return fmt::format("{}/{}.zip", ArchiveFolder(), dataVersion);
    } catch (const std::system_error& error) {
        Logger::Error("下载错误: {}", error.what());
        return "";
    }
}

/// What a refused, failed or interrupted install can leave behind: an archive, and the remains of an unpacking.
void ClearLeftovers(const PackInstaller& installer) {
    installer.CleanUp();
    std::error_code ignored;
    std::filesystem::remove_all(ArchiveFolder(), ignored);
}

void FinishInstall(bool installed, int dataVersion) {
    if (!installed) return DeveloperToast::Show(kInstallFailed);
    StatusUtil::SetDataVersion(dataVersion);
    DeveloperToast::Show(fmt::format("拉取线上关卡文件成功,本地版本：{}", dataVersion));
}

/// A worker unpacks, so that play goes on; the main thread swaps, so that no level is read meanwhile. The archive goes
/// as soon as it is unpacked: the next start fetches the pack again if it was not installed.
void Install(const std::string& archive, int dataVersion, const PackCheck& check) {
    Logger::Info("{}", archive);
    const PackInstaller installer(GameConfig::LevelPath(), check);
    const auto finished = [installer] {
        Dispatcher::Instance().RunInBackground([installer] {
            ClearLeftovers(installer);
            Dispatcher::Instance().Post(Owner::Run(), [] { RunInstance<Check>().packUnderWay = false; });
        });
    };
    if (archive.empty()) {
        DeveloperToast::Show(kInstallFailed);
        return finished();
    }
    Dispatcher::Instance().RunInBackground([installer, archive, dataVersion, finished] {
        const bool unpacked = installer.Unpack(archive);
        Dispatcher::Instance().Post(Owner::Run(), [installer, unpacked, dataVersion, finished] {
            FinishInstall(unpacked && installer.Swap(), dataVersion);
            finished();
        });
    });
}

void OnRelease(const std::optional<FileData>& release, const PackCheck& check) {
    if (!release) return DeveloperToast::Show("网络请求失败");
    const int version = release->dataVersion;
    RunInstance<Check>().onlineVersion = version;
    if (version <= StatusUtil::DataVersion()) {
        return DeveloperToast::Show(version != 0 ? fmt::format("线上版本：{}", version) : "拉取失败");
    }
    DeveloperToast::Show(fmt::format("开始拉取线上关卡文件,线上版本：{}", version));
    RunInstance<Check>().packUnderWay = true;
    OnlineResUtil::DownloadRes(release->resource, release->resourceSize, version,
                               [version, check](const std::string& archive) { Install(archive, version, check); });
}

/// Done once the leftovers of an earlier run are gone, so that no kill can leave them on the disk for good.
Task ClearEarlierLeftovers(Owner owner) {
    if (RunInstance<Check>().packUnderWay || !DataFolder::TryMakeOwnFolder(GameConfig::BaseDataPath())) co_return;
    const auto cleared = std::make_shared<Signal<>>();
    Dispatcher::Instance().RunInBackground([installer = PackInstaller(GameConfig::LevelPath()), cleared, owner] {
        ClearLeftovers(installer);
        Dispatcher::Instance().Post(owner, [cleared] { cleared->Emit(); });
    });
    co_await *cleared;
}

}  // namespace

void FileData::Read(const ReplyReader& reply) {
    reply.Read("name", name);
    reply.Read("resource", resource);
    reply.Read("resourceMD5", resourceMD5);
    reply.Read("resourceSize", resourceSize);
    reply.Read("crc", crc);
    reply.Read("assetFileHash", assetFileHash);
    reply.Read("versionTag", versionTag);
    reply.Read("dataVersion", dataVersion);
}

Task OnlineResUtil::CheckUpdate(PackCheck check, Owner owner) {
    if (!TestManager::Instance().product) {
        const char* state = NetworkUtil::InternetConnected() ? "开始拉取线上关卡信息" : "无网络";
        DeveloperToast::Show(fmt::format("{},本地版本：{}", state, StatusUtil::DataVersion()));
    }
    co_await ClearEarlierLeftovers(owner);
    const auto answered = std::make_shared<Signal<std::optional<FileData>>>();
    SendGetOnlineRelaeseInfoRequest(
        [answered](const FileData* release) { answered->Emit(release ? std::optional(*release) : std::nullopt); });
    OnRelease(co_await *answered, check);
}

int OnlineResUtil::OnlineVersion() {
    return RunInstance<Check>().onlineVersion;
}

void OnlineResUtil::SendGetOnlineRelaeseInfoRequest(ReleaseReceiver receiver) {
    RunInstance<Check>().onRequestFileCallBack = std::move(receiver);
    NetWorkParam::KelportAccountTokenRequestHeader([](const NameValues& headers) {
        NetworkUtil::SendGetRequest<FileNetworkData>(
            {.Url = NetworkUtil::requestKelportHead() + kReleasePath + kDefaultRelease,
             .Param = kDefaultRelease,
             .HeaderDic = headers,
             .CallBack = OnGetOnlineReleaseCallBack});
    });
}

void OnlineResUtil::OnGetOnlineReleaseCallBack(const FileNetworkData* reply) {
    const ReleaseReceiver receiver = std::exchange(RunInstance<Check>().onRequestFileCallBack, nullptr);
    if (receiver) receiver(reply && reply->Default ? &*reply->Default : nullptr);
}

Task OnlineResUtil::DownloadRes(std::string address, int size, int dataVersion, PathReceiver receiver, Owner owner) {
    Logger::Info("Download url: {}", address);
    const std::string path = ArchivePath(size, dataVersion);
    if (path.empty()) co_return receiver("");
    // The limit holds while the archive arrives, and it goes straight to the disk.
    const WebRequest request{.url = address, .maxBytes = static_cast<std::size_t>(size), .saveTo = path};
    const auto ended = std::make_shared<Signal<const WebResponse&>>();
    request.Send(owner, [ended](const WebResponse& response) { ended->Emit(response); });
    const WebResponse response = co_await *ended;
    if (IsWholeArchive(response, size)) co_return receiver(path);
    std::error_code ignored;
    std::filesystem::remove(path, ignored);
    receiver("");
}

}  // namespace lantern
