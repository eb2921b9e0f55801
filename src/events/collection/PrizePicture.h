#pragma once

// The picture of the skin that the collection event awards, of which there may be none.

#include "engine/render/Image.h"
#include "events/collection/EventCollectionManger.h"

namespace lantern {

inline SpriteRef PictureOf(const std::optional<EvSkinData>& skin) {
    return skin ? skin->FrontSprite : nullptr;
}

inline SpriteRef BigPrizePicture() {
    return PictureOf(EventCollectionManger::Instance().GetCurBigEvSkinData());
}

/// Without a picture the image keeps the tile that it was laid out with.
inline void ShowPrize(Image& image, const SpriteRef& picture = BigPrizePicture()) {
    if (picture) image.SetSprite(picture);
}

}  // namespace lantern
