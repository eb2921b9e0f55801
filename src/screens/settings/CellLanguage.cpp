/*
 * Shows one language as a row that hands its language to a callback when tapped and marks itself
 * when it is the chosen one.
 */
#include "screens/settings/CellLanguage.h"

#include "core/language/LanguageService.h"

namespace lantern {

LANTERN_COMPONENT(CellLanguage);

void CellLanguage::Start() {
    Btn->OnClick.Add(this, [this] {
        // Both fields are read at the tap, so InitData may fill the row again without wiring the
        // button anew.
        if (_onBtnClickCallback) _onBtnClickCallback(_language);
    });
}

bool CellLanguage::InitData(const std::string& title, GLanguage language,
                            std::function<void(GLanguage)> onBtnClickCallback) {
    TextTitle->LocalizationText(title);
    _language = language;
    _onBtnClickCallback = std::move(onBtnClickCallback);
    return RefreshCheck(LanguageService::Instance().CurrentLanguage);
}

bool CellLanguage::RefreshCheck(GLanguage language) {
    const bool chosen = language == _language;
    ImgSelect->Object().SetActive(chosen);
    return chosen;
}

}  // namespace lantern
