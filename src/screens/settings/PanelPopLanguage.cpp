/*
 * Builds one row for each entry of the language table when the panel is set up, then on opening
 * marks the current language and scrolls to it. A tap only changes `_selectedLanguage` and the
 * marks; the Save handler is what stores the language and applies it.
 */
#include "screens/settings/PanelPopLanguage.h"

#include "core/language/LanguageConfig.h"
#include "core/language/LanguageService.h"
#include "core/status/StatusUtil.h"
#include "engine/motion/Timer.h"

namespace lantern {

LANTERN_COMPONENT(PanelPopLanguage);

namespace {
/// By then the list has been laid out.
constexpr double kScrollDelay = 0.1;
}  // namespace

void PanelPopLanguage::OnInit() {
    const Ref<CellLanguage> pattern = ScrollCell->Content->GetComponentInChildren<CellLanguage>();
    for (const auto& [language, name] : LanguageConfig::LanguageNameDic) {
        const Ref<CellLanguage> cell = pattern->Object().Clone().GetComponent<CellLanguage>();
        cell->Object().SetName("Cell" + LanguageConfig::NameOf(language));
        cell->InitData(name, language, [self = Ref(this)](GLanguage chosen) { self->Select(chosen); });
        _cellLanguageArray.push_back(cell);
    }
    // Hidden only after the last copy, so that no row is cloned from a hidden one.
    pattern->Hide();
    pattern->Object().Destroy();
}

void PanelPopLanguage::OnOpen() {
    WireClose();
    Wire(BtnSave, &PanelPopLanguage::OnBtnSaveClick);
    Select(LanguageService::Instance().CurrentLanguage);
    After(this, kScrollDelay, [this] { ScrollToSelection(); });
}

void PanelPopLanguage::Select(GLanguage language) {
    _selectedLanguage = language;
    for (CellLanguage* cell : _cellLanguageArray) cell->RefreshCheck(language);
}

void PanelPopLanguage::ScrollToSelection() {
    float above = 0;
    for (CellLanguage* cell : _cellLanguageArray) {
        // The offset is the total height of the rows before the selected one: with rows of 100,
        // the third is reached at 200. Without a match the list stays where it is.
        if (cell->RefreshCheck(_selectedLanguage)) return ScrollCell->JumpTo({0, above});
        above += cell->Object().Size().y;
    }
}

void PanelPopLanguage::OnBtnSaveClick() {
    Logger::Info("switch to {} _ index = [{}]", LanguageConfig::NameOf(_selectedLanguage),
                 static_cast<int>(_selectedLanguage));
    LanguageService& service = LanguageService::Instance();
    // Saving the language already in use skips the store and the text refresh and just closes.
    if (_selectedLanguage != service.CurrentLanguage) {
        StatusUtil::SetCurrentLanguage(static_cast<int>(_selectedLanguage));
        service.CurrentLanguage = _selectedLanguage;
        service.RefreshText();
    }
    CloseSelf();
}

}  // namespace lantern
