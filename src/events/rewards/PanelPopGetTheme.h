#pragma once

#include "board/themes/CellTheme.h"
#include "ui/buttons/BtnCommon.h"
#include "ui/panels/Panel.h"

namespace lantern {

/// Passes on the ends of the new-theme pop-up's clips. Each callback runs once, and is then forgotten.
class PanelPopGetThemeAniAction : public Component {
public:
    Action OnStartAniCallback;
    Action OnEndAniCallback;

    void OnStartAniComplete();
    void OnEndAniComplete();

    bool OnMessage(std::string_view name, std::string_view argument) override;
};

struct PanelPopGetThemeData : UIPanelData {
    CellThemeData ThemeData;
    /// Runs when the pop-up has closed, whichever the answer.
    Action FinishCallBack;
};

/// Unveils a new theme, to be used now or later. Push it without the standard animation.
class PanelPopGetTheme : public Panel<PanelPopGetTheme, PanelPopGetThemeData> {
public:
    Part<PanelPopGetThemeAniAction> AniAction{this, "PanelBase"};
    Part<TextBase> TxtThemeName{this, "TxtThemeName"};
    Part<Image> ImgBGTheme{this, "ImgBGTheme"};
    Part<Image> ImgFrontTheme{this, "ImgFrontTheme"};
    Part<BtnCommon> BtnUse{this, "BtnUse"};
    Part<Button> BtnLater{this, "BtnLater"};

    void OnBtnEscapeClick() override;
    void CheckLayout() const override;

protected:
    void OnOpen() override;
    void OnClose() override;

private:
    void ShowTheme();
    void OnBtnUseClick();
    bool IsLeaving() const;
    void Leave();
};

}  // namespace lantern
