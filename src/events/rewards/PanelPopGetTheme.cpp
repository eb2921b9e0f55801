/*
 * Unveils a theme in three clips, with the clips' own events moving it along. The start clip runs
 * with input blocked, and its event switches to the idle clip and frees the input. Use, Later and
 * escape all lead to the end clip, whose event closes the panel, and closing runs the caller's
 * callback. The relay component holds the pending callback for each event.
 */
#include "events/rewards/PanelPopGetTheme.h"

#include <utility>

#include "board/themes/ThemeManager.h"
#include "core/GEvents.h"
#include "core/sound/GSoundKey.h"
#include "core/sound/SoundUtil.h"
#include "engine/motion/Animation.h"

namespace lantern {

LANTERN_COMPONENT(PanelPopGetTheme);
LANTERN_COMPONENT(PanelPopGetThemeAniAction);

namespace {

constexpr std::string_view kStartClip = "Ani_GetNewSkin_Start";
constexpr std::string_view kIdleClip = "Ani_GetNewSkin_Default";
constexpr std::string_view kEndClip = "Ani_GetNewSkin_End";
constexpr std::string_view kStartEvent = "OnStartAniComplete";
constexpr std::string_view kEndEvent = "OnEndAniComplete";

void RunOnce(Action& callback) {
    // The slot is emptied before the callback runs, so a callback that triggers the same event
    // again finds nothing to repeat, and one that stores a successor does not have it wiped. An
    // empty slot is skipped.
    if (const Action action = std::exchange(callback, {})) action();
}

}  // namespace

void PanelPopGetThemeAniAction::OnStartAniComplete() {
    RunOnce(OnStartAniCallback);
}

void PanelPopGetThemeAniAction::OnEndAniComplete() {
    RunOnce(OnEndAniCallback);
}

bool PanelPopGetThemeAniAction::OnMessage(std::string_view name, std::string_view /*argument*/) {
    if (name == kStartEvent) OnStartAniComplete();
    if (name == kEndEvent) OnEndAniComplete();
    // Both events count as handled even when no callback is waiting.
    return name == kStartEvent || name == kEndEvent;
}

void PanelPopGetTheme::OnOpen() {
    Wire(BtnUse, &PanelPopGetTheme::OnBtnUseClick);
    Wire(BtnLater, &PanelPopGetTheme::Leave);
    ShowTheme();
    SetPointEnable(false);
    // The relay is a part of this panel, so its callbacks cannot outlive it.
    AniAction->OnStartAniCallback = [this] {
        Animation->Play(kIdleClip);
        SetPointEnable(true);
    };
    // Played after the callback is in place, so the clip's event cannot find the slot empty.
    Animation->Play(kStartClip);
}

void PanelPopGetTheme::ShowTheme() {
    const CellThemeData& theme = mData().ThemeData;
    // A tile theme shows its front picture and its name; a background theme shows its picture
    // without a name.
    const bool faces = theme.PropType == GEnum::Prop::TileValueTheme;
    const bool background = theme.PropType == GEnum::Prop::BgTheme;
    ImgFrontTheme->Object().SetActive(faces);
    TxtThemeName->Object().SetActive(faces);
    ImgBGTheme->Object().SetActive(background);
    (faces ? ImgFrontTheme : ImgBGTheme)->SetSprite(theme.AssetThumbnail);
    if (faces) TxtThemeName->LocalizationText(theme.ThemeName);
}

void PanelPopGetTheme::OnBtnUseClick() {
    // Leave has the same guard, but by then the theme would already have been switched.
    if (IsLeaving()) return;
    const CellThemeData& theme = mData().ThemeData;
    // Set before the event is sent, so that listeners asking the manager find the new theme.
    ThemeManager::Instance().SetCurUsing(theme.PropType, theme.Id);
    Bus::Send(GEvent_Theme_Change_Current{.Prop = theme.PropType});
    Leave();
}

// Counts as Later: the panel leaves and the theme in use stays.
void PanelPopGetTheme::OnBtnEscapeClick() {
    SoundUtil::PlaySound(GSoundKey::Eff_btn_click);
    Leave();
}

bool PanelPopGetTheme::IsLeaving() const {
    // The end clip itself marks the leaving, so there is no separate flag to keep in step.
    return Animation->IsPlaying(kEndClip);
}

void PanelPopGetTheme::Leave() {
    if (IsLeaving()) return;
    // Closing lifts the block.
    SetPointEnable(false);
    AniAction->OnEndAniCallback = [this] { CloseSelf(/*animation=*/false); };
    Animation->Play(kEndClip);
}

void PanelPopGetTheme::OnClose() {
    RunOnce(mData().FinishCallBack);
}

void PanelPopGetTheme::CheckLayout() const {
    UIPanel::CheckLayout();
    // Both events are essential: without the first, input would stay blocked, and without the
    // second, the panel would never close.
    Animation->RequireClip(kStartClip, {kStartEvent});
    Animation->RequireClip(kIdleClip);
    Animation->RequireClip(kEndClip, {kEndEvent});
}

}  // namespace lantern
