#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/host/DateTime.h"
#include "engine/motion/Task.h"
#include "engine/resources/Sprite.h"
#include "services/EventDic.h"

namespace lantern {

/// A decoded picture, shared by the sprites that show it; null for none.
using NetTexture = std::shared_ptr<const Picture>;

/// The files, downloads and decoding beneath `NetImgService`. Only bytes that decode get into the disk cache.
class NetImgUtil {
public:
    using TextureCallback = std::function<void(const NetTexture& texture)>;
    /// `error` is empty unless the transfer failed.
    using DownloadCallback = std::function<void(const NetTexture& texture, int sizeKB, const EventDic& error)>;
    using ProgressCallback = std::function<void(float progress)>;

    static bool HaveLocalTexture(const std::string& url);
    /// Calls back at once when the disk cache has the picture's file, and returns whether it has.
    static bool GetTextInLocal(const std::string& url, const TextureCallback& callback);
    /// Downloads into the disk cache, reporting the progress every frame.
    static Task WebGetImageRequest(Owner owner, std::string url, DownloadCallback callback,
                                   ProgressCallback progress = {});
    /// Downloads into the disk cache through the HTTP client's raw download.
    static void ImageFromNet(const std::string& url, TextureCallback callback);

    static void DeleteImageCache();
    /// Deletes the files last accessed before that local time.
    static void DeleteImageCache(DateTime before);

    static NetTexture ImgBytesToTexture(std::string_view bytes);
    /// Deletes the file at `path`, and gives none, when the picture is not intact.
    static NetTexture ImgBytesToTextureWithCheck(const std::string& path, std::string_view bytes);
    static SpriteRef ImageBytesToSprite(std::string_view bytes);
    static SpriteRef TextureToSprite(const NetTexture& texture);
    /// A side of 8 pixels marks the stand-in that decoders give for a broken file.
    static bool TextureIntact(const NetTexture& texture);
};

}  // namespace lantern
