/*
 * Fills the settings rows when the pop-up opens and lays out its frame for a level or for home.
 * Switch rows start from the stored values, and a tap writes the new one back through the function
 * given to `InitSwitch`; link rows push another pop-up. Restart and home close this panel first
 * and then hand over to `GameManager`.
 */
#include "screens/settings/PanelPopSetting.h"

#include "board/flow/GameManager.h"
#include "core/sound/SoundUtil.h"
#include "core/status/StatusUtil.h"
#include "screens/about/PanelPopAbout.h"
#include "screens/feedback/PanelPopFeedback.h"
#include "screens/hud/PanelGame.h"
#include "screens/themes/PanelPopTheme.h"

namespace lantern {

LANTERN_COMPONENT(PanelPopSetting);

namespace {

constexpr int kSampleVibrationMs = 10;

/// The frame's size, and the heights at which the parts lie.
struct Arrangement {
    Vec2 frameSize;
    float frameY;
    float titleY;
    float playerNameY;
    float switchesY;
    float sectionY;
};
// Filled by position, so the order of the fields matters. The title's height is the frame's plus
// half the frame's size: 17 + 1316 / 2 = 675 here, and -35 + 1546 / 2 = 738 at home. A change to
// the frame has to move the title with it.
constexpr Arrangement kInLevel{{920, 1316}, 17, 675, 376, -56, -491};
// The taller frame at home sits a little low, so that its title keeps clear of the top of a phone.
constexpr Arrangement kAtHome{{920, 1546}, -35, 738, 438, 4, -548};

void SetY(SceneObject& object, float y) {
    object.SetLocalPosition({object.LocalPosition().x, y});
}

void SwitchMusic(bool on) {
    StatusUtil::SetMusicOn(on);
    on ? SoundUtil::PlayMusic(GSoundKey::Eff_game_bg) : SoundUtil::StopMisic();
}

void SwitchVibration(bool on) {
    StatusUtil::SetVibrateOn(on);
    // Turning vibration on gives a short sample at once; turning it off only stores the setting.
    if (on) SoundUtil::Vibrate(kSampleVibrationMs, VibrateEffectType::DefaultAmplitude);
}

/// The click follows the change, so that it is already silent when the sound has just been turned off.
void InitSwitch(CellSetting& cell, GLanguageKey caption, bool on, void (*apply)(bool)) {
    cell.Init(caption, on);
    // Setting the initial state does not call this handler, so opening the panel neither rewrites
    // a setting nor plays a click.
    cell.OnCellClick = [apply](bool isOn) {
        apply(isOn);
        SoundUtil::PlaySound(GSoundKey::Eff_btn_click);
    };
}

template <class Target>
void InitLink(CellSetting& cell, GLanguageKey caption) {
    cell.Init(caption);
    // The cell still flips its state on each tap, but a link has no use for it.
    cell.OnCellClick = [](bool) {
        SoundUtil::PlaySound(GSoundKey::Eff_btn_click);
        UIController::TopController().PushPanel<Target>();
    };
}

}  // namespace

void PanelPopSetting::OnOpen() {
    WireClose(&PanelPopSetting::OnBtnCloseClick);
    Wire(BtnContinue, &PanelPopSetting::OnBtnCloseClick);
    Wire(BtnRestart, &PanelPopSetting::OnBtnRestartClick);
    Wire(BtnHome, &PanelPopSetting::OnBtnHomeClick);
    InitSwitches();
    InitLinks();
    Arrange();
}

void PanelPopSetting::InitSwitches() {
    using enum GLanguageKey;
    InitSwitch(*CellSettingMusic, common_music, StatusUtil::MusicOn(), SwitchMusic);
    InitSwitch(*CellSettingSound, common_sound, StatusUtil::SoundOn(), [](bool on) { StatusUtil::SetSoundOn(on); });
    InitSwitch(*CellSettingVibrate, common_vibrate, StatusUtil::VibrateOn(), SwitchVibration);
    InitSwitch(*CellSettingHighLight, common_hight_light, StatusUtil::HighLightOn(),
               [](bool on) { StatusUtil::SetHighLightOn(on); });
}

void PanelPopSetting::InitLinks() {
    InitLink<PanelPopTheme>(*CellSettingTheme, GLanguageKey::setting_theme);
    InitLink<PanelPopFeedback>(*CellSettingFeedback, GLanguageKey::feedback_title);
    InitLink<PanelPopAbout>(*CellSettingAbout, GLanguageKey::common_about);
}

void PanelPopSetting::Arrange() {
    const bool fromGame = mData().FromGame;
    const Arrangement& arrangement = fromGame ? kInLevel : kAtHome;
    ImgGameBg->SetActive(fromGame);
    ImgHomeBg->SetActive(!fromGame);
    ImgBg->SetSize(arrangement.frameSize);
    SetY(*ImgBg, arrangement.frameY);
    SetY(*RTTitleBg, arrangement.titleY);
    SetY(*CellPlayerName, arrangement.playerNameY);
    SetY(*ImgSettingBg, arrangement.switchesY);
    // The two sections share one height, and just the one made active above is moved.
    SetY(fromGame ? *ImgGameBg : *ImgHomeBg, arrangement.sectionY);
}

void PanelPopSetting::ShowAnimationComplete() {
    // The logo appears only once the opening animation is over; `OnBtnCloseClick` hides it again
    // before the panel closes.
    ImgLogo->SetActive(true);
}

void PanelPopSetting::OnBtnCloseClick() {
    ImgLogo->SetActive(false);
    CloseSelf();
}

void PanelPopSetting::OnBtnRestartClick() {
    CloseSelf();
    GameManager::Instance().RestartGame();
}

void PanelPopSetting::OnBtnHomeClick() {
    CloseSelf();
    // The level stays in sight until home has covered it.
    GameManager::Instance().PushPanelHome(BackHomeWay::Setting, /*checkPop=*/true, [] {
        GameManager::Instance().ExitGame();
        UIController::TopController().DeletePanel<PanelGame>();
    });
}

}  // namespace lantern
