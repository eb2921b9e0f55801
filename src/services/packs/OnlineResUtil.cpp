#include "services/packs/OnlineResUtil.h"

#include <algorithm>
#include <system_error>
#include <utility>

#include "core/config/GameConfig.h"
#include "core/config/TestManager.h"
#include "core/status/StatusUtil.h"
#include "core/util/FileUtil.h"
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
};

/// Logs why not, when the response is not the archive.
bool IsWholeArchive(const WebResponse& response, int size) {
    if (response.result == WebResponse::Result::ProtocolError) {
        Logger::Info("下载失败: ProtocolError");
    } else if (!response.Succeeded()) {
        Logger::Error("下载错误: {}", response.error);
    } else {
        Logger::Info("下载成功，数据长度: {}", response.body.size());
    }
    return response.Succeeded() && std::cmp_equal(response.body.size(), size);
}

/// The archive's path; empty when it cannot be written.
std::string SaveArchive(const std::string& bytes, int dataVersion) {
    const std::string folder = GameConfig::BaseDataPath() + "ZIP";
    std::string path = fmt::format("{}/{}.zip", folder, dataVersion);
    try {
        FileUtil::MakePrivateFolder(folder);
        FileUtil::Replace(path, bytes);
        return path;
    } catch (const std::system_error& error) {
        Logger::Error("下载错误: {}", error.what());
        return "";
    }
}

void FinishInstall(bool installed, int dataVersion) {
    if (!installed) return DeveloperToast::Show(kInstallFailed);
    StatusUtil::SetDataVersion(dataVersion);
    DeveloperToast::Show(fmt::format("拉取线上关卡文件成功,本地版本：{}", dataVersion));
}

/// A worker unpacks, so that play goes on; the main thread swaps, so that no level is read meanwhile.
void Install(const std::string& archive, int dataVersion) {
    Logger::Info("{}", archive);
    if (archive.empty()) return DeveloperToast::Show(kInstallFailed);
    const PackInstaller installer(GameConfig::LevelPath());
    Dispatcher::Instance().RunInBackground([installer, archive, dataVersion] {
        const bool unpacked = installer.Unpack(archive);
        Dispatcher::Instance().Post(Owner::Run(), [installer, unpacked, dataVersion] {
            FinishInstall(unpacked && installer.Swap(), dataVersion);
            Dispatcher::Instance().RunInBackground([installer] { installer.CleanUp(); });
        });
    });
}

void OnRelease(const std::optional<FileData>& release) {
    if (!release) return DeveloperToast::Show("网络请求失败");
    const int version = release->dataVersion;
    RunInstance<Check>().onlineVersion = version;
    if (version <= StatusUtil::DataVersion()) {
        return DeveloperToast::Show(version != 0 ? fmt::format("线上版本：{}", version) : "拉取失败");
    }
    DeveloperToast::Show(fmt::format("开始拉取线上关卡文件,线上版本：{}", version));
    OnlineResUtil::DownloadRes(release->resource, release->resourceSize, version,
                               [version](const std::string& archive) { Install(archive, version); });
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

Task OnlineResUtil::CheckUpdate(Owner) {
    if (!TestManager::Instance().product) {
        const char* state = NetworkUtil::InternetConnected() ? "开始拉取线上关卡信息" : "无网络";
        DeveloperToast::Show(fmt::format("{},本地版本：{}", state, StatusUtil::DataVersion()));
    }
    const auto answered = std::make_shared<Signal<std::optional<FileData>>>();
    SendGetOnlineRelaeseInfoRequest(
        [answered](const FileData* release) { answered->Emit(release ? std::optional(*release) : std::nullopt); });
    OnRelease(co_await *answered);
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
    const WebRequest request{.url = address, .maxBytes = static_cast<std::size_t>(std::max(size, 0))};
    const auto ended = std::make_shared<Signal<const WebResponse&>>();
    request.Send(owner, [ended](const WebResponse& response) { ended->Emit(response); });
    const WebResponse response = co_await *ended;
    receiver(IsWholeArchive(response, size) ? SaveArchive(response.body, dataVersion) : "");
}

}  // namespace lantern
