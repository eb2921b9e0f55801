/*
 * Keeps a row's on/off state in step with its switch picture. A tap flips the state, redraws, then
 * tells the owner; a state set from code is not reported.
 */
#include "screens/settings/CellSetting.h"

#include "engine/scene/Fields.h"

namespace lantern {

LANTERN_COMPONENT(CellSetting);

void CellSetting::Describe(Fields& fields) {
    ViewController::Describe(fields);
    fields("SpriteSwithOn", SpriteSwithOn);
    fields("SpriteSwithOff", SpriteSwithOff);
}

void CellSetting::Init(GLanguageKey key, bool on) {
    SetON(on);
    Init(key);
}

void CellSetting::Init(GLanguageKey key) {
    TextTitle->LocalizationText(key);
    // Without this, a second `Init` would make one tap flip the row twice.
    _btn->OnClick.RemoveAll(this);
    _btn->OnClick.Add(this, [this] { OnBtnClick(); });
}

void CellSetting::SetON(bool on) {
    _on = on;
    RefreshUI();
}

void CellSetting::OnBtnClick() {
    SetON(!_on);
    if (OnCellClick) OnCellClick(_on);
}

void CellSetting::RefreshUI() {
    if (ImgSwitch->Object().ActiveSelf()) ImgSwitch->SetSprite(_on ? SpriteSwithOn : SpriteSwithOff);
}

}  // namespace lantern
