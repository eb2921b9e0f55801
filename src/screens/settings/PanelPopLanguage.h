#pragma once

#include "engine/controls/ScrollView.h"
#include "screens/settings/CellLanguage.h"
#include "ui/buttons/BtnCommon.h"
#include "ui/panels/Panel.h"

namespace lantern {

struct PanelPopLanguageData : UIPanelData {};

/// The language chooser. A choice takes effect on Save, in every text on the screen. No screen opens it at present.
class PanelPopLanguage : public PopupPanel<PanelPopLanguage, PanelPopLanguageData> {
public:
    /// Its content holds one row in the layout, which is copied for each language.
    Part<ScrollView> ScrollCell{this, "ScrollCell"};
    Part<BtnCommon> BtnSave{this, "BtnSave"};

protected:
    void OnInit() override;
    void OnOpen() override;

private:
    void Select(GLanguage language);
    void ScrollToSelection();
    void OnBtnSaveClick();

    std::vector<Ref<CellLanguage>> _cellLanguageArray;
    GLanguage _selectedLanguage = GLanguage::English;
};

}  // namespace lantern
