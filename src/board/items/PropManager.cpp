/*
 * Grants rewards and moves the floating counters between two layers of the UI root. Both start on
 * the navigation layer; a borrow lifts one above the pop-ups and the matching return puts it back.
 * A coin grant without a pop-up refreshes the coin counter directly, so `Init` has to come first.
 */
#include "board/items/PropManager.h"

#include "board/items/ItemManager.h"
#include "board/items/RewardSeams.h"
#include "board/themes/ThemeManager.h"
#include "core/status/StatusUtil.h"
#include "engine/host/Bus.h"
#include "engine/resources/Layout.h"
#include "services/native/PlatformUtil.h"
#include "ui/panels/UIKit.h"

namespace lantern {
namespace {

constexpr Vec2 kCoinPosition{-291, -46};
constexpr Vec2 kCoinPositionBelowCutout{-291, -146};

// A null counter is skipped, so borrowing the magic counter before `InitComMagic` does nothing.
void MoveToLayer(Component* counter, UILevel level) {
    if (counter) UIKit::ChangeLevel(*counter, level);
}

}  // namespace

void PropManager::Init() {
    InitBtnCoin();
    Bus::Register<GEvent_BtnCoin_Change>(this, [this](const GEvent_BtnCoin_Change& change) { OnBtnChange(change); });
}

void PropManager::InitBtnCoin() {
    BtnCoin = Instantiate<lantern::BtnCoin>("btncoin");
    if (!BtnCoin) return;
    UIKit::AddOnRoot(*BtnCoin, UILevel::NavigationBar);
    BtnCoin->Object().SetAnchoredPosition(PlatformUtil::HasDisplayCutout() ? kCoinPositionBelowCutout : kCoinPosition);
    BtnCoin->RefreshCoinCount(false);
}

void PropManager::InitComMagic() {
    ComMagic = Instantiate<lantern::ComMagic>("commagic");
    if (ComMagic) UIKit::AddOnRoot(*ComMagic, UILevel::NavigationBar);
}

void PropManager::AddProp(GEnum::Prop propType, int number, bool animation, PoppedAction callback,
                          bool panelAnimation) {
    // Null without animation or with no pop-up plugged in; the grant is then made silently and
    // `callback` does not run.
    GetPropScreen* screen = animation ? Seam<GetPropScreen>::Get() : nullptr;
    if (propType == GEnum::Prop::Coin) {
        StatusUtil::SetCoin(ItemManager::SumOf(StatusUtil::Coin(), number));
        // A negative number takes coins away and opens no pop-up. When the pop-up does open, the
        // counter is not refreshed here and keeps showing the old count for now.
        if (number < 0 || !screen) return BtnCoin->RefreshCoinCount(false);
    } else if (propType == GEnum::Prop::BgTheme || propType == GEnum::Prop::TileValueTheme) {
        ThemeManager::Instance().UnlockTheme(propType, number);
    } else {
        return;
    }
    if (screen) screen->PushGetProp(propType, number, panelAnimation, std::move(callback));
}

void PropManager::OnBtnChange(const GEvent_BtnCoin_Change& change) {
    if (BtnCoin) BtnCoin->Fade(change.Show, change.Animation);
    // The layer changes at once, even while the counter is still fading.
    MoveToLayer(BtnCoin, change.UILevel);
}

void PropManager::PopBtnBorrow() {
    MoveToLayer(BtnCoin, UILevel::PopNavigationBar);
}

void PropManager::PopBtnBack() {
    MoveToLayer(BtnCoin, UILevel::NavigationBar);
}

void PropManager::ComMagicBorrow() {
    MoveToLayer(ComMagic, UILevel::PopNavigationBar);
}

void PropManager::PopComMagicBack() {
    MoveToLayer(ComMagic, UILevel::NavigationBar);
}

}  // namespace lantern
