#pragma once

#include "core/language/GLanguage.h"
#include "engine/controls/Button.h"
#include "ui/panels/ViewController.h"
#include "ui/widgets/ImgBase.h"
#include "ui/widgets/TextBase.h"

namespace lantern {

/// One row of the language list.
class CellLanguage : public ViewController {
public:
    Part<Button> Btn{this, "Btn"};
    Part<ImgBase> ImgSelect{this, "ImgSelect"};
    Part<TextBase> TextTitle{this, "TextTitle"};

    /// `title` is the language's own name. Returns whether it is the current language.
    bool InitData(const std::string& title, GLanguage language, std::function<void(GLanguage)> onBtnClickCallback);
    /// Marks the row if it is that language's, and returns whether it is.
    bool RefreshCheck(GLanguage language);

protected:
    void Start() override;

private:
    GLanguage _language = GLanguage::English;
    std::function<void(GLanguage)> _onBtnClickCallback;
};

}  // namespace lantern
