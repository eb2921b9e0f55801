/*
 * Turns a theme's data into what its cell shows. `SetData` chooses the pictures and hands the id
 * and lock state to `Adopt`; `RefreshSelect` compares with that id, so it has to follow `SetData`.
 */
#include "screens/themes/ThemeCells.h"

namespace lantern {

LANTERN_COMPONENT(CellBGTheme);
LANTERN_COMPONENT(CellFrontTheme);

namespace {

void ShowIf(bool shown, Image& image, const SpriteRef& sprite) {
    // Set both ways, because a reused cell may still show what its previous theme turned on.
    image.Object().SetActive(shown);
    if (shown) image.SetSprite(sprite);
}

void ShowIf(bool shown, TextBase& label, const TextData& text) {
    label.Object().SetActive(shown);
    if (shown) label.LocalizationText(text);
}

}  // namespace

void CaptionedThemeCell::Adopt(const CellThemeData& data, bool captioned) {
    _id = data.Id;
    _isUnlock = data.IsUnlock;
    ShowIf(captioned && _isUnlock, *TxtName, data.ThemeName);
    ShowIf(captioned && !_isUnlock, *TxtLock, data.LockDes);
    ImgLock->SetActive(captioned && !_isUnlock);
}

void CaptionedThemeCell::RefreshSelect(int markedId) {
    const bool marked = markedId == _id;
    ImgSelect->SetActive(marked);
    ImgSelectMask->SetActive(marked);
    // Also on for a locked theme: locked cell 4, while 2 is marked, shows this but not
    // `ImgSelect`.
    ImgState->SetActive(marked || !_isUnlock);
}

void CellBGTheme::SetData(const CellBGThemeData& data) {
    const bool magic = data.PropType == GEnum::Prop::TileFrontMagicTheme;
    ShowIf(data.PropType == GEnum::Prop::BgTheme, *ImgBGThumbnail, data.AssetThumbnail);
    ShowIf(data.PropType == GEnum::Prop::TileValueTheme, *ImgFrontThumbnail, data.AssetThumbnail);
    ShowIf(magic, *ImgMagicTileThumbnail, data.AssetBGThumbnail);
    ShowIf(magic, *ImgMagicValueThumbnail, data.AssetThumbnail);
    // A magic theme's name goes here, since `Adopt` is told below to hide the usual caption.
    ShowIf(magic, *TxtLeftTime, data.ThemeName);
    Adopt(data, /*captioned=*/!magic);
}

void CellFrontTheme::SetData(const CellFrontThemeData& data) {
    ImgThumbnail->SetSprite(data.AssetThumbnail);
    Adopt(data, /*captioned=*/true);
}

}  // namespace lantern
