/*
 * Dresses a tile from its `TileData` and brings it back to rest. `SetData` runs the whole course:
 * it takes the data, fetches face and plates through `ThemeManager`, clears the state left from
 * earlier use and shows the resting side. The tile comes out of this disabled, so `SetEnable` has
 * to follow before it can be used.
 */
#include "board/tiles/CellTile.h"

#include "board/rules/BoardFit.h"
#include "board/themes/ThemeManager.h"
#include "core/config/GameConfig.h"

namespace lantern {

LANTERN_COMPONENT(CellTile);

void CellTile::SetData(std::shared_ptr<TileData> data) {
    _data = std::move(data);
    _realShowValue = static_cast<GEnum::TileValue>(GetTileValue());
    RefreshTheme();
    SetRaycastTarget(true);
    Reset();
    ShowRestingFace();
}

void CellTile::Reset() {
    SetSelectState(false, /*useAni=*/false, /*resetBackState=*/true);
    SetHintState(false);
    SetEnable(false);
    SetSortingOrder(std::nullopt);
    ResetPose();
    _isDrag = false;
    _tileCoverState = GEnum::TileCoverState::NoCover;
    _isMasked = false;
    ImgMask->Object().SetActive(false);
}

void CellTile::RefreshTheme() {
    // A tile without data has nothing to dress yet.
    if (!_data) return;
    ThemeManager& themes = ThemeManager::Instance();
    const bool isMagic = _data->ShowValueSpriteIndex == static_cast<int>(GEnum::TileValue::Magic);
    const GEnum::Prop kind = isMagic ? GEnum::Prop::TileFrontMagicTheme : GEnum::Prop::TileValueTheme;
    // Here the second argument is the face, and the theme is the one in use at this moment. The
    // plates below take their skin from the tile's data instead.
    _data->ShowValueSprite = themes.ThemeSprite(kind, _data->ShowValueSpriteIndex);
    _data->ShowBGSprite = themes.ThemeSprite(GEnum::Prop::TileBGTheme, _data->ShowThemeSkinIndex, _data->Value);
    ImgValue->SetSprite(_data->ShowValueSprite);
    ImgFg->SetSprite(_data->ShowBGSprite);
    ImgBg->SetSprite(themes.GetTileBG(_data->ShowThemeSkinIndex));
}

void CellTile::ShowRestingFace() {
    Flip().CompleteFlipAni(!IsBackTile());
}

void CellTile::SetTilePos(TilePos pos) {
    // Only the data changes; the object is not moved here.
    if (_data) _data->Pos = pos;
}

void CellTile::SetEnable(bool enable) {
    _enable = enable;
    DropArea->SetEnabled(enable);
}

void CellTile::SetClickState(GEnum::TileCoverState state, bool useAni, bool forceSetClickMask) {
    // The state is stored even when the mask is not refreshed.
    _tileCoverState = state;
    if (GetClickMaskState() || forceSetClickMask) ResetClickMaskShowState(useAni);
}

void CellTile::CalculateTileOffset(Vec2 tileSize) {
    _layerOffsetPos = LayerOffset(tileSize);
}

void CellTile::SetEfxSelectSize(float scale) {
    EfxSelect->Object().SetScale(scale);
}

void CellTile::SetEfxHintSize(float scale) {
    // The scale is only remembered here, unlike that of the selection effect, which is applied at
    // once.
    _efxHintScale = scale;
}

void CellTile::SetValueImageScale(float scale) {
    ImgValue->Object().SetScale(scale);
}

void CellTile::SetColliderScale(float scale) {
    DropArea->Object().SetScale(scale * GameConfig::TileColliderScale);
}

void CellTile::SetShadow(SceneObject& shadow) {
    // `shadow` must carry a `CellTileShadow`, as it is used right away.
    _cellTileShadow = shadow.GetComponent<CellTileShadow>();
    _cellTileShadow->ResetAni();
    Flip().SetShadow(*_cellTileShadow);
    ResetPose();
}

}  // namespace lantern
