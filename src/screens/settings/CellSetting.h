#pragma once

#include "engine/controls/Button.h"
#include "ui/panels/ViewController.h"
#include "ui/widgets/ImgBase.h"
#include "ui/widgets/TextBase.h"

namespace lantern {

/// One row of the settings: a caption and a switch that a tap flips. A row whose layout hides the switch is a link.
class CellSetting : public ViewController {
public:
    Part<TextBase> TextTitle{this, "TextTitle"};
    Part<ImgBase> ImgSwitch{this, "ImgSwitch"};
    SpriteRef SpriteSwithOn;
    SpriteRef SpriteSwithOff;
    /// Hears the new state.
    std::function<void(bool on)> OnCellClick;

    void Init(GLanguageKey key, bool on);
    void Init(GLanguageKey key);

    bool ON() const { return _on; }
    void SetON(bool on);

    void Describe(Fields& fields) override;

private:
    void OnBtnClick();
    void RefreshUI();

    Part<Button> _btn{this, "Btn"};
    bool _on = false;
};

}  // namespace lantern
