/*
 * Fetches, decodes and stores pictures on disk. A downloaded picture passes through
 * `DecodeAndCache`, which writes it to the cache only if it decodes and looks intact;
 * `GetTextInLocal` reads it back and deletes a file that fails the same check. The rest describes
 * failed downloads, empties the cache wholly or by last access, and wraps textures as sprites.
 * File names come from `Util::ImgId`, so one address leads to the same file in all of them.
 */
#include "services/images/NetImgUtil.h"

#include <filesystem>

#include <sys/stat.h>

#include "core/config/GameConfig.h"
#include "core/lifecycle/DataFolder.h"
#include "core/util/FileUtil.h"
#include "core/util/Util.h"
#include "engine/host/Clock.h"
#include "engine/host/Device.h"
#include "engine/resources/Picture.h"
#include "services/http/NetworkUtil.h"

namespace lantern {
namespace {

namespace fs = std::filesystem;

constexpr int kDownloadSeconds = 60;
constexpr int kLocalNetwork = 2;

std::string CachePath(const std::string& url) {
    return GameConfig::ImageCachePath() + "/" + Util::ImgId(url);
}

/// The file is written in the download folder and then moved, so the cache never holds a part of one. A cache that
/// cannot be written does not cost the picture.
NetTexture DecodeAndCache(const std::string& url, std::string_view bytes) {
    NetTexture texture = NetImgUtil::ImgBytesToTexture(bytes);
    // Bytes that are no intact picture are turned away before the disk is touched.
    if (!NetImgUtil::TextureIntact(texture)) return nullptr;
    // `fs::rename` throws a `filesystem_error`, which is a `std::system_error`, so a failed move
    // ends in the warning and the texture is still returned.
    try {
        const std::string download = GameConfig::ImageDownloadPath() + "/" + Util::ImgId(url);
        DataFolder::MakeOwnFolder(GameConfig::ImageDownloadPath());
        DataFolder::MakeOwnFolder(GameConfig::ImageCachePath());
        FileUtil::Replace(download, bytes);
        fs::rename(download, CachePath(url));
    } catch (const std::system_error& error) {
        Logger::Warning("[NetImgUtil] {}", error.what());
    }
    return texture;
}

EventDic DescribeFailure(const std::string& url, const WebResponse& response) {
    // A 200 whose connection broke off is told apart by its length: 3000 bytes of a declared 5000
    // give "Incomplete picture : 3000/5000". Without a declared length the comparison is with 0
    // and fails, so the length is read below only when there is one.
    const bool cutShort = response.status == 200 && response.result == WebResponse::Result::ConnectionError &&
                          std::cmp_less(response.body.size(), response.declaredLength.value_or(0));
    return {
        {"id", Util::ImgId(url)},
        {"response_code", std::int64_t{response.status}},
        {"error", cutShort ? fmt::format("Incomplete picture : {}/{}", response.body.size(), *response.declaredLength)
                           : response.error},
        {"network_type", Device::Current().networkReachable ? kLocalNetwork : 0}};
}

bool AccessedBefore(const fs::path& file, DateTime local) {
    struct stat status{};
    // A file whose times cannot be read counts as recent and is kept.
    if (stat(file.c_str(), &status) != 0) return false;
    // The system counts access times from the Unix epoch, so the time is made local before it is
    // compared with a local one.
    return Clock::ToLocal(DateTime::UnixEpoch().AddSeconds(static_cast<double>(status.st_atime))) < local;
}

}  // namespace

bool NetImgUtil::HaveLocalTexture(const std::string& url) {
    return FileUtil::Exists(CachePath(url));
}

// The result says whether a file was there, not whether it held a picture: for a damaged file the
// callback gets null and the result is still true. Without a file the callback is not called.
bool NetImgUtil::GetTextInLocal(const std::string& url, const TextureCallback& callback) {
    const std::string path = CachePath(url);
    Logger::Info("CutImage GetTextInLocal Url:{}", path);
    if (!FileUtil::Exists(path)) return false;
    Logger::Info("CutImage LoadTexture Url:{}", path);
    callback(ImgBytesToTextureWithCheck(path, Util::LoadByteFromPath(path, NetworkUtil::kMaxImageBytes).value_or("")));
    return true;
}

// The parameters are taken by value because the coroutine uses them again frames later, when the
// caller's own may be gone.
Task NetImgUtil::WebGetImageRequest(Owner owner, std::string url, DownloadCallback callback,
                                    ProgressCallback progress) {
    const WebRequest request{.url = url,
                             .timeOutSeconds = kDownloadSeconds,
                             .maxBytes = NetworkUtil::kMaxImageBytes,
                             .progress = std::make_shared<std::atomic<float>>()};
    // Shared with the callback below, so neither has to outlive the other.
    const auto answer = std::make_shared<std::optional<WebResponse>>();
    request.Send(owner, [answer](WebResponse& response) { *answer = std::move(response); });
    while (!*answer) {
        // Called once a frame until the answer is in. The value starts at 0 and is written by the
        // transfer, hence the atomic.
        if (progress) progress(*request.progress);
        co_await NextFrame();
    }
    const WebResponse& response = **answer;
    if (!response.Succeeded()) co_return callback(nullptr, 0, DescribeFailure(url, response));
    const NetTexture texture = DecodeAndCache(url, response.body);
    // The size is in whole units of 1024 bytes, rounded down: 2560 bytes give 2, and less than
    // 1024 give 0. An answer that arrived but is no intact picture gives null, 0 and no failure
    // details.
    callback(texture, texture ? static_cast<int>(response.body.size() / 1024) : 0, {});
}

void NetImgUtil::ImageFromNet(const std::string& url, TextureCallback callback) {
    NetworkUtil::SendGetImageRequest(url,
                                     [url, callback = std::move(callback)](const std::optional<std::string>& bytes) {
                                         // This way also fills the disk cache, so a later
                                         // `HaveLocalTexture` can find the picture.
                                         callback(bytes ? DecodeAndCache(url, *bytes) : nullptr);
                                     });
}

void NetImgUtil::DeleteImageCache() {
    // Through a link in place of the game's folder, this would delete elsewhere.
    DataFolder::MakeOwnFolder(GameConfig::BaseDataPath());
    fs::remove_all(GameConfig::ImageCachePath());
    // The folder went with its contents, so it is made again for later downloads.
    DataFolder::MakeOwnFolder(GameConfig::ImageCachePath());
}

void NetImgUtil::DeleteImageCache(DateTime before) {
    if (!DataFolder::TryMakeOwnFolder(GameConfig::ImageCachePath())) return;
    std::error_code ignored;
    // With the error code, a folder that cannot be opened gives an empty range instead of an
    // exception.
    for (const fs::directory_entry& file : fs::directory_iterator(GameConfig::ImageCachePath(), ignored)) {
        if (AccessedBefore(file.path(), before)) fs::remove(file.path(), ignored);
    }
}

NetTexture NetImgUtil::ImgBytesToTexture(std::string_view bytes) {
    std::optional<Picture> picture = Picture::Decode(bytes);
    return picture ? std::make_shared<Picture>(std::move(*picture)) : nullptr;
}

NetTexture NetImgUtil::ImgBytesToTextureWithCheck(const std::string& path, std::string_view bytes) {
    NetTexture texture = ImgBytesToTexture(bytes);
    if (TextureIntact(texture)) return texture;
    std::error_code ignored;
    // Once the file is gone, `HaveLocalTexture` says no, and the next request downloads the
    // picture again instead of failing on the same file.
    fs::remove(path, ignored);
    return nullptr;
}

SpriteRef NetImgUtil::ImageBytesToSprite(std::string_view bytes) {
    // `TextureIntact` is not asked here; only bytes that do not decode give a null sprite.
    return TextureToSprite(ImgBytesToTexture(bytes));
}

SpriteRef NetImgUtil::TextureToSprite(const NetTexture& texture) {
    if (!texture) return nullptr;
    // The sprite shares the texture, which therefore lives at least as long as the sprite does.
    return std::make_shared<Sprite>(Sprite{.size = Vec2(texture->width, texture->height), .picture = texture});
}

bool NetImgUtil::TextureIntact(const NetTexture& texture) {
    // One side of 8 is enough to refuse a picture: 8 by 100 fails as 8 by 8 does. A null texture
    // fails too, so callers need no check of their own.
    return texture && texture->width != 8 && texture->height != 8;
}

}  // namespace lantern
