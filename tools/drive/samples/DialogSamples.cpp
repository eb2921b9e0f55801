/*
 * Fills the one common dialog in three ways, from a full announcement down to a bare notice. Each
 * filling is a function passed by name, so the sample can call it for its data, and texts are
 * given as language keys rather than as strings.
 */
#include "drive/PanelSamples.h"
#include "engine/resources/Resources.h"
#include "ui/dialog/PanelPopCommon.h"

namespace lantern {

namespace {

// Sets the text alone; the button's other settings keep their defaults.
BtnConfig Labelled(GLanguageKey key) {
    return {.BtnTextData = TextData::Of(key)};
}

PanelPopCommonData Announcement() {
    return {.TitleTextData = TextData::Of(GLanguageKey::rate_thanks_title),
            .ContentTextData = TextData::Of(GLanguageKey::rate_thanks_content),
            .ContentSprite = Resources::LoadSprite("atlas_common/img_arrows"),
            .BtnTopConfig = Labelled(GLanguageKey::common_upgrade),
            .BtnTopCallback = &PanelPopCommon::ClosePanel,
            .HaveClose = true};
}

// Both the text action and the button just close the dialog, so choosing to quit here does not end
// anything.
PanelPopCommonData QuitQuestion() {
    return {.ContentTextData = TextData::Of(GLanguageKey::game_exit_title),
            .TextActionTextData = TextData::Of(GLanguageKey::game_exit_btn_quit),
            .OnTextActionClick = &PanelPopCommon::ClosePanel,
            .BtnTopConfig = Labelled(GLanguageKey::game_exit_btn_continue),
            .BtnTopCallback = &PanelPopCommon::ClosePanel};
}

PanelPopCommonData Notice() {
    return {.ContentTextData = TextData::Of(GLanguageKey::toast_feedback_fail),
            .BtnTopConfig = Labelled(GLanguageKey::common_ok),
            .BtnTopCallback = &PanelPopCommon::ClosePanel};
}

const PanelSamples kSamples{
    Sample<PanelPopCommon>(Announcement),
    Sample<PanelPopCommon>(QuitQuestion, "quit"),
    Sample<PanelPopCommon>(Notice, "notice"),
};

}  // namespace

}  // namespace lantern
