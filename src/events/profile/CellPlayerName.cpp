/*
 * Connects the name field and the flag image to the stored profile. Typing filters the text, the
 * end of an edit stores it, and a message from the flag picker redraws the flag.
 */
#include "events/profile/CellPlayerName.h"

#include "core/GEvents.h"
#include "core/config/GameConfig.h"
#include "core/status/StatusUtil.h"
#include "core/timers/ActivityTimerManager.h"
#include "engine/resources/Resources.h"
#include "events/profile/Flags.h"
#include "events/profile/PanelPopFlag.h"
#include "events/profile/UserInfoManager.h"

namespace lantern {

LANTERN_COMPONENT(CellPlayerName);

namespace {

/// The field lets no control character in, so the blank is the only white space to allow.
bool FitsInName(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == ' ';
}

}  // namespace

void CellPlayerName::Start() {
    BtnFalg->OnClick.Add(this, [] { UIController::TopController().PushPanel<PanelPopFlag>(); });
    BtnEdit->OnClick.Add(this, [this] { InputFieldPlayerName->Activate(); });
    Bus::Register<GEvent_Player_Flag_Change>(this, [this] { ShowFlag(); });
    InputFieldPlayerName->SetText(UserInfoManager::Instance().PlayerName());
    InputFieldPlayerName->OnValueChanged.Add(this, [this](const std::string& name) { OnNameTyped(name); });
    InputFieldPlayerName->OnEndEdit.Add(this, [this](const std::string& name) { OnNameEdited(name); });
    ShowFlag();
}

void CellPlayerName::ShowFlag() {
    ImgFalg->SetSprite(Resources::LoadSprite(Flags::SpriteName(StatusUtil::HustleFlagId())));
}

void CellPlayerName::OnNameTyped(std::string name) {
    // SetText runs only when something was removed. Cleaned text passes unchanged, so a change
    // event raised by it would end here. The filter goes byte by byte, so a letter outside ASCII
    // loses all its bytes.
    if (std::erase_if(name, std::not_fn(FitsInName)) > 0) InputFieldPlayerName->SetText(name);
}

void CellPlayerName::OnNameEdited(const std::string& name) {
    // An emptied field takes back the stored name instead of saving an empty one.
    if (name.empty()) return InputFieldPlayerName->SetText(UserInfoManager::Instance().PlayerName());
    // Stored first, because the ranking reads the name from there.
    UserInfoManager::Instance().SetPlayerName(name);
    // The league rebuilds its ranking, and so takes up the name.
    ActivityTimerManager::Instance().RefreshTimer(GameConfig::TrophyTimerName);
}

}  // namespace lantern
