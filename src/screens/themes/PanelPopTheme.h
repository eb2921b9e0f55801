#pragma once

#include "board/themes/ThemeManager.h"
#include "engine/scene/GridLayout.h"
#include "screens/themes/ThemeCells.h"
#include "ui/buttons/BtnCommon.h"
#include "ui/panels/Panel.h"

namespace lantern {

struct PanelPopThemeData : UIPanelData {};

/// Lets the player mark a face theme and confirm it. It has pages for magic tiles and backgrounds too, but hides the
/// tab bar that leads to them.
class PanelPopTheme : public PopupPanel<PanelPopTheme, PanelPopThemeData> {
public:
    static constexpr int kFrontPage = 0;
    static constexpr int kMagicPage = 1;
    static constexpr int kBGPage = 2;

    Part<BtnCommon> BtnComfirm{this, "BtnComfirm"};

    Part<SceneObject> BtnFront{this, "BtnFront"};
    Part<SceneObject> BtnMagic{this, "BtnMagic"};
    /// Each by page: the tab's highlight, and its icon while it is idle and while it is chosen.
    PartList<SceneObject> BarHighlights{this, "BarHighlights"};
    PartList<SceneObject> IdleIcons{this, "IdleIcons"};
    PartList<SceneObject> ChosenIcons{this, "ChosenIcons"};

    Part<SceneObject> FrontScrollView{this, "FrontScrollView"};
    Part<SceneObject> MagicScrollView{this, "MagicScrollView"};
    Part<SceneObject> BGScrollView{this, "BGScrollView"};
    Part<GridLayout> FrontContent{this, "FrontContent"};
    Part<GridLayout> BGContent{this, "BGContent"};

    void OnBarClick(int page);
    /// Marks a theme in the grid. Only a face theme can be marked while another is in use.
    void SetSelectTheme(GEnum::Prop kind, int id);
    int GetSelectThemeIndex(GEnum::Prop kind) const;
    void RefreshCell(GEnum::Prop kind);
    /// Stores a theme and announces it, unless it is in use already.
    static void ApplySelectTheme(GEnum::Prop kind, int id);
    static TextData GetThemeName(const ThemeData& theme);

    void OnBtnEscapeClick() override { PanelPopBase->BtnClose->Click(); }

protected:
    void OnOpen() override;

private:
    void ShowTab(int page);
    void ShowPage(SceneObject& view, GridLayout& content, GEnum::Prop kind);
    CellBGTheme& AddCell(const ThemeData& theme, SceneObject& content);
    void OnComfirmClick();

    int _curBarIndex = -1;
    int _selectFrontThemeIndex = -1;
    /// Of the pages built so far. They are borrowed, and go back to their pool when the pop-up closes.
    std::map<GEnum::Prop, std::vector<Ref<CellBGTheme>>> _cells;
};

}  // namespace lantern
