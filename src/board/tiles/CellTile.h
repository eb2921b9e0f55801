#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "board/levels/LevelData.h"
#include "board/tiles/CellTileShadow.h"
#include "board/tiles/TileFlip.h"
#include "core/config/GEnum.h"
#include "engine/input/Collider.h"
#include "engine/input/Handlers.h"
#include "engine/render/Image.h"
#include "engine/scene/Canvas.h"
#include "engine/scene/CanvasGroup.h"

namespace lantern {

/// One tile on screen. It owns its look and its movements, and passes the player's touches on to `GameManager`; the
/// rules are the board's. Wherever it goes, its shadow goes. Each section below has a source file of its own.
class CellTile : public Component, public PressHandler, public DragHandler {
public:
    Part<Image> ImgValue{this, "ImgValue"};
    Part<Image> ImgFg{this, "ImgFg"};
    Part<Image> ImgBg{this, "ImgBg"};
    Part<Image> ImgMask{this, "ImgMask"};
    Part<Animator> EfxSelect{this, "EfxSelect"};
    /// All that is nudged aside when the tile is selected. Its graphic is what a finger hits.
    Part<Graphic> Content{this, "Content"};
    /// What must overlap for a drop to count.
    Part<Collider> DropArea{this, "DropArea"};

    // The record, the size and the place (CellTile.cpp)

    /// Makes it a fresh tile of that record, disabled until the board enables it.
    void SetData(std::shared_ptr<TileData> data);
    void Reset();
    void RefreshTheme();
    /// Both are -1 without a record.
    int GetTileValue() const { return _data ? _data->Value : -1; }
    int GetTileIndex() const { return _data ? _data->Index : -1; }
    GEnum::TileValue GetRealShowValue() const { return _realShowValue; }
    /// It lies face down whenever it is left alone.
    bool IsBackTile() const { return _data && _data->IsBack; }
    /// Its face is what the player sees now.
    bool ShowsFront() const { return Flip().ShowsFront(); }
    TilePos GetTilePos() const { return _data ? _data->Pos : TilePos{}; }
    void SetTilePos(TilePos pos);

    void SetEnable(bool enable);
    bool GetEnable() const { return _enable; }
    void SetRaycastTarget(bool on) { Content->raycastTarget = on; }
    void SetClickState(GEnum::TileCoverState state, bool useAni, bool forceSetClickMask);
    GEnum::TileCoverState GetClickState() const { return _tileCoverState; }
    /// Whether it is free.
    bool GetClickMaskState() const { return _tileCoverState == GEnum::TileCoverState::NoCover; }

    void CalculateTileOffset(Vec2 tileSize);
    void SetSelectOffsetDistance(float distance) { _selectOffsetDistance = distance; }
    void SetEfxSelectSize(float scale);
    void SetEfxHintSize(float scale);
    void SetValueImageScale(float scale);
    void SetColliderScale(float scale);
    /// Its place on the board before the offset of its layer.
    Vec2 GetRealPos() const { return _realPos; }
    void SetRealPos(Vec2 pos) { _realPos = pos; }
    Vec2 GetLayerOffset() const { return _layerOffsetPos * static_cast<float>(GetTilePos().z); }
    Vec2 GetShowPos() const { return _realPos + GetLayerOffset(); }

    void SetShadow(SceneObject& shadow);
    SceneObject& GetShadow() const { return _cellTileShadow->Object(); }
    void SetShadowState(bool shown) { GetShadow().SetActive(shown); }
    void ForceSyncShadowSize(Vec2 size) { _cellTileShadow->ForceSyncShadowSize(size); }
    void DoFadeShadow(float end, float time) { _cellTileShadow->DoFade(end, time); }

    // Selection, hint and mask (CellTileLook.cpp)

    void DoSelect(bool useAni) { SetSelectState(true, useAni, /*resetBackState=*/true); }
    /// With `resetBackState` a face-down tile turns back.
    void CancelSelectAndDrag(bool isResetPos, bool resetBackState);
    bool GetSelectState() const { return _selectState; }
    void SetHintState(bool on);
    /// Tells the player that the tile is blocked, and dims it until it is freed.
    void MatchError();
    bool GetClickMaskShowState() const { return ImgMask->Object().ActiveSelf(); }
    void ResetClickMaskShowState(bool useAni) { SetClickMaskShowState(false, useAni); }
    /// Shows the mask for the time of one fade.
    void DoFadeMask(float end, float time, float from);
    /// Draws it, and lets it be touched, at an order of its own; none puts it back among the others.
    void SetSortingOrder(std::optional<int> order);
    /// Done when a face-down tile has turned over.
    Task ShowFrontAsync(bool useAni);

    // Movements (CellTileMotion.cpp)

    /// Shows or hides it with its shadow.
    void SetShown(bool shown);
    void FadeIn(double duration, double delay);
    void SetLocalPosition(Vec2 position);
    /// Ends an earlier move of this kind. The result is the tile's own tween.
    Tween LocalPosition(Vec2 end, double duration, double delay, Ease ease);
    /// In world space.
    void Position(Vec2 end);
    /// The flight of a matched tile: out to `offsetPos`, in to meet its partner at `endPos`, and away.
    void TakeAway(Vec2 offsetPos, Vec2 endPos, Action onComplete = {}, Action collisionAction = {});
    /// Brings a taken tile back to its place.
    void Undo();

    // Touches (CellTileInput.cpp)

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    void CancelDrag(bool isResetPos);
    /// Stops the flight back from a drag, with `isComplete` at its end. Returns whether there was one.
    bool KillAni(bool isComplete);

private:
    TileFlip& Flip() const { return *_flip; }
    void ShowRestingFace();

    void SetSelectState(bool isSelect, bool useAni, bool resetBackState);
    void ShowSelected(bool useAni);
    void ShowDeselected(bool useAni, bool resetBackState);
    float NudgeTarget() const;
    void LocalPositionX(float target, double duration);
    void PlayBackSelectScaleAni();
    void KillBackSelectScaleAni();
    void SetClickMaskShowState(bool isMasked, bool useAni);

    Tween MoveWithShadow(Vec2 end, double duration);
    void SyncShadow();
    void StopMoving();
    void BringToFront();
    void ResetPose();

    bool IsDraggedBy(const PointerEvent& event) const { return _isDrag && event.id == _dragPointer; }
    void PickUp();
    std::vector<CellTile*> TilesUnder() const;
    bool DropOnPartner();
    void FlyBack();
    void RestoreDrawOrder();
    void RestoreSortingOrder();

    Part<TileFlip> _flip{this, "Flip"};
    Part<Animator> _animator{this, "Animator"};
    Part<CanvasGroup> _group{this, "Group"};
    Part<Canvas> _canvas{this, "Canvas"};

    std::shared_ptr<TileData> _data;
    Ref<CellTileShadow> _cellTileShadow;
    GEnum::TileValue _realShowValue = GEnum::TileValue::None;
    GEnum::TileCoverState _tileCoverState = GEnum::TileCoverState::NoCover;
    bool _enable = true;
    bool _selectState = false;
    bool _isMasked = false;

    Vec2 _realPos{0};
    Vec2 _layerOffsetPos{-10, 10};
    float _selectOffsetDistance = 0;
    float _efxHintScale = 1;
    Ref<SceneObject> _objEfxHint;

    bool _isDrag = false;
    int _dragPointer = 0;
    /// From the finger to the tile.
    Vec2 _point{0};
    Vec2 _positionBeginDrag{0};
    int _siblingIndexBeginDrag = 0;
    int _shadowSiblingIndexBeginDrag = 0;
    std::optional<int> _sortingLayerIndex;
    Ref<SceneObject> _parent;

    Tween _normalAlphaMaskTween;
    Tween _backSelectScaleTween;
    Tween _tileContentAni;
    Tween _shakeAni;
    Tween _moveAni;
    Tween _fadeInAni;
    Tween _tileBackAni;
};

/// The order in which a dropped tile tries the tiles under it: higher layers first.
struct CellTileComparer {
    static int Compare(const CellTile* a, const CellTile* b);
    bool operator()(const CellTile* a, const CellTile* b) const { return Compare(a, b) < 0; }
};

}  // namespace lantern
