// The power-up buttons: an owned item is spent, and a missing one is earned by watching a video.

#include "ads/AdManager.h"
#include "board/flow/GameManager.h"
#include "board/items/ItemManager.h"
#include "board/play/UndoManager.h"
#include "core/sound/SoundUtil.h"
#include "screens/hud/PanelGame.h"
#include "ui/toasts/ToastManager.h"

namespace lantern {

namespace {

using ItemType = GEnum::ItemType;

void ShowStock(ItemType item, TextBase& countText, SceneObject& adLabel) {
    const int count = ItemManager::Instance().GetItemCount(item);
    countText.LocalizationText(count);
    countText.Object().SetActive(count > 0);
    adLabel.SetActive(count <= 0);
}

}  // namespace

void PanelGame::OnItemInfoUpdate() {
    ShowStock(ItemType::Hint, *TxtHintCount, *TxtHintAD);
    ShowStock(ItemType::Shuffle, *TxtShuffleCount, *TxtShuffleAD);
}

// A press clicks, also when a toast turns it down. Only a shuffle or an undo that the board cannot take at the moment
// (cleared, being dealt, or a pair still in the air) is silent: nothing happens, and nothing says so.

void PanelGame::OnHintClick() {
    const GameManager& game = GameManager::Instance();
    if (!game.CanUseHint()) {
        ToastManager::Instance().ShowToast(GLanguageKey::toast_hinting);
    } else if (!game.HavaHintPath()) {
        ToastManager::Instance().ShowToast(GLanguageKey::toast_no_hint_path);
    } else if (!UseHint()) {
        OnNoItemClick(PanelPopProp::Type::Hint);
    }
}

void PanelGame::OnShuffleClick() {
    if (!GameManager::Instance().CanUseShuffle()) return BtnShuffle->RefuseClick();
    if (!UseShuffle()) OnNoItemClick(PanelPopProp::Type::Shuffle);
}

void PanelGame::OnUndoClick() {
    if (!GameManager::Instance().CanUseUndo()) return BtnUndo->RefuseClick();
    UndoManager::Instance().Undo();
}

bool PanelGame::UseHint() {
    GameManager& game = GameManager::Instance();
    if (!game.CanUseHint() || !game.HavaHintPath()) return false;
    if (!ItemManager::Instance().UseItemCount(ItemType::Hint, 1)) return false;
    UseProp();
    SoundUtil::PlaySound(GSoundKey::Eff_tool_hint);
    game.Hint();
    return true;
}

bool PanelGame::UseShuffle() {
    GameManager& game = GameManager::Instance();
    if (!game.CanUseShuffle() || !ItemManager::Instance().UseItemCount(ItemType::Shuffle, 1)) return false;
    UseProp();
    // The board blocks all input until the tiles have landed.
    game.Shuffle();
    return true;
}

void PanelGame::UseProp() {
    Bus::Send(GEvent_UpdateDailyTask{.useProp = 1});
}

/// The board, or this whole screen, may be gone when the video ends. The player has earned the item all the same.
void PanelGame::OnNoItemClick(PanelPopProp::Type type) {
    GameManager::Instance().CancelDrag();
    AdManager::Instance().ShowRewardVideo(PanelPopProp::Placement(type), [self = Ref(this), type](bool rewarded) {
        if (!rewarded) return;
        PanelPopProp::GrantReward(type);
        if (!self || self->IsClosing()) return;
        if (type == PanelPopProp::Type::Hint) {
            self->UseHint();
        } else {
            self->UseShuffle();
        }
    });
}

}  // namespace lantern
