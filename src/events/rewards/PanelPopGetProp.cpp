/*
 * Presents a reward in one of two forms picked by its kind. Coins show an amount, burst from their
 * starting point once the panel is in view, and close the panel when the burst reports back. A
 * theme shows its preview and waits for a button, which either puts it to use or just closes.
 */
#include "events/rewards/PanelPopGetProp.h"

#include "board/themes/ThemeManager.h"
#include "engine/motion/Timer.h"
#include "events/rewards/CoinBurst.h"

namespace lantern {

LANTERN_COMPONENT(PanelPopGetProp);

namespace {
/// Stands in for an entry animation, so that the amount can be read before the coins cover it.
constexpr double kPauseBeforeBurst = 0.3;
}  // namespace

void PanelPopGetProp::OnOpen() {
    Wire(BtnClaim, &PanelPopGetProp::OnBtnClaimClick);
    Wire(TextNotNow, [this] { CloseSelf(); });
    const GEnum::Prop prop = mData().Prop;
    if (prop == GEnum::Prop::Coin) ShowCoins();
    if (prop == GEnum::Prop::BgTheme || prop == GEnum::Prop::TileValueTheme) ShowTheme();
}

void PanelPopGetProp::ShowParts(bool forTheme) {
    UseBtnCoin = !forTheme;
    TextTitle->LocalizationText(forTheme ? GLanguageKey::reward_new_theme : GLanguageKey::common_reward);
    // Each part is set in both cases, not just hidden in one, so nothing depends on how the layout
    // or an earlier showing left it.
    for (SceneObject* part :
         {&ImgLightCircle->Object(), &CellTheme->Object(), &BtnClaim->Object(), &TextNotNow->Object()}) {
        part->SetActive(forTheme);
    }
    RTAniStart->SetActive(!forTheme);
    TexContent->Object().SetActive(!forTheme);
}

void PanelPopGetProp::ShowCoins() {
    ShowParts(/*forTheme=*/false);
    TexContent->LocalizationText("+{0}", mData().Number);
}

void PanelPopGetProp::ShowTheme() {
    ShowParts(/*forTheme=*/true);
    ImgLightCircle->PlayRotateAnimation();
    CellTheme->ImgPreload->SetSprite(ThemeManager::Instance().ThemePreloadSprite(mData().Prop, mData().Number));
    // The class name needs its namespace here, because the member of the same name hides it inside
    // this panel.
    CellTheme->SetCheckType(lantern::CellTheme::Type::Unlock);
}

void PanelPopGetProp::ShowAnimationComplete() {
    // A theme stops here and stays open until a button is pressed.
    if (mData().Prop != GEnum::Prop::Coin) return;
    const bool animated = UseAnimation && HideAnimationType != AnimationType::None;
    After(this, animated ? 0 : kPauseBeforeBurst,
          [this] { PlayCoinBurst(*this, RTAniStart->WorldPosition(), mData().Number, [this] { CloseSelf(); }); });
}

void PanelPopGetProp::OnBtnClaimClick() {
    // Comes before closing, while the panel's data is still there to be read.
    ThemeManager::Instance().UseTheme(mData().Prop, mData().Number);
    CloseSelf();
}

}  // namespace lantern
