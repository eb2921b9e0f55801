#pragma once

#include <string>
#include <vector>

#include "engine/render/Image.h"
#include "services/images/NetImgUtil.h"

namespace lantern {

/// The decoded network pictures, oldest first. Past its limit it drops those that no widget shows, and it raises the
/// limit when that is not enough.
class NetImgMemory {
public:
    /// Null when the picture is not here.
    NetTexture Find(const std::string& imgId) const;
    /// Notes that `user` was given the picture.
    void Add(const std::string& imgId, const NetTexture& texture, Image& user);
    void DropUnused();

private:
    struct NetImgCache {
        std::string ImgId;
        NetTexture Texture;
        std::vector<Ref<Image>> UserRImgList;

        bool IsShown() const;
    };

    void DropUnusedWhileAtLeast(std::size_t count);

    std::vector<NetImgCache> _entries;
    std::size_t _limit = 50;
};

}  // namespace lantern
