/*
 * Fills in the data of a dialog that asks whether to leave; showing it is up to the caller.
 */
#include "screens/QuitQuestion.h"

namespace lantern {

PanelPopCommonData QuitQuestion(std::function<void(PanelPopCommon&)> onQuit) {
    PanelPopCommonData question;
    question.ContentTextData = TextData::Of(GLanguageKey::game_exit_title);
    question.TextActionTextData = TextData::Of(GLanguageKey::game_exit_btn_quit);
    // Nothing here closes the dialog on this path; `onQuit` receives it and decides.
    question.OnTextActionClick = std::move(onQuit);
    question.BtnTopConfig = BtnConfig{.BtnTextData = TextData::Of(GLanguageKey::game_exit_btn_continue)};
    question.BtnTopCallback = [](PanelPopCommon& dialog) { dialog.ClosePanel(); };
    return question;
}

}  // namespace lantern
