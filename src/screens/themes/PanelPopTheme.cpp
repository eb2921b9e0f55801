/*
 * Shows themes as grids of pooled cells and applies the marked face theme on confirmation.
 * `OnBarClick` picks a page, `ShowPage` fills its grid on the first visit, and each cell's click
 * comes back through `SetSelectTheme`, which moves the mark without changing the theme in use.
 * `_selectFrontThemeIndex` holds that pending choice until `OnComfirmClick` stores it and
 * announces the change on the bus.
 */
#include "screens/themes/PanelPopTheme.h"

#include <utility>

#include "core/GEvents.h"
#include "core/pools/ObjectPoolName.h"
#include "engine/motion/Task.h"
#include "engine/scene/CanvasGroup.h"

namespace lantern {

LANTERN_COMPONENT(PanelPopTheme);

namespace {

constexpr GEnum::Prop kFaces = GEnum::Prop::TileValueTheme;
constexpr double kArrangeDelay = 0.1;
constexpr float kRevealSeconds = 0.15f;

/// Has the grid place all its cells in one pass. They lie in a heap until then, so they are kept out of sight.
Task Arrange(Owner, Ref<GridLayout> grid) {
    grid->Object().GetOrAddComponent<CanvasGroup>().alpha = 0;
    co_await Delay(kArrangeDelay);
    grid->SetEnabled(true);
    LayoutPass::RebuildNow(grid->Object());
    Tween::FadeGroup(grid, 1, kRevealSeconds);
}

CellBGThemeData CellDataOf(const ThemeData& theme) {
    // The inner braces fill the base struct. `AssetBGThumbnail` keeps its default, as only magic
    // cells show it and neither grid built here is of that kind.
    return {{.Id = theme.Id,
             .PropType = theme.PropType,
             .AssetThumbnail = theme.AssetThumbnail,
             .ThemeName = PanelPopTheme::GetThemeName(theme),
             .LockDes = TextData::Of(GLanguageKey::theme_unlock_des, theme.UnlockLevel),
             .IsUnlock = theme.IsUnlock}};
}

}  // namespace

void PanelPopTheme::OnOpen() {
    BtnFront->Parent()->SetActive(false);
    BtnMagic->SetActive(false);
    // Has to come before the page is shown, because new cells are marked by this id.
    _selectFrontThemeIndex = ThemeManager::Instance().GetCurUsing(kFaces);
    OnBarClick(kFrontPage);
    // Needed when the front page is already the current one, for then `OnBarClick` returns before
    // marking anything.
    RefreshCell(kFaces);
    WireClose();
    Wire(BtnComfirm, &PanelPopTheme::OnComfirmClick);
}

void PanelPopTheme::OnBarClick(int page) {
    // Stores the new page and compares the old one in a single step. The initial -1 matches no
    // page, so the first call always goes on.
    if (std::exchange(_curBarIndex, page) == page) return;
    ShowTab(page);
    if (page == kFrontPage) ShowPage(*FrontScrollView, *FrontContent, kFaces);
    if (page == kBGPage) ShowPage(*BGScrollView, *BGContent, GEnum::Prop::BgTheme);
}

void PanelPopTheme::ShowTab(int page) {
    for (const int tab : {kFrontPage, kMagicPage, kBGPage}) {
        BarHighlights.at(tab)->SetActive(tab == page);
        ChosenIcons.at(tab)->SetActive(tab == page);
        IdleIcons.at(tab)->SetActive(tab != page);
    }
}

void PanelPopTheme::ShowPage(SceneObject& view, GridLayout& content, GEnum::Prop kind) {
    for (SceneObject* each : {FrontScrollView.Get(), MagicScrollView.Get(), BGScrollView.Get()}) {
        each->SetActive(each == &view);
    }
    // A page's cells are built once; later visits only switch the views.
    if (!_cells[kind].empty()) return;
    for (const ThemeData& theme : ThemeManager::Instance().GetThemeDataList(kind)) {
        _cells[kind].emplace_back(AddCell(theme, content.Object()));
    }
    RefreshCell(kind);
    Arrange(content, content);
}

CellBGTheme& PanelPopTheme::AddCell(const ThemeData& theme, SceneObject& content) {
    const Ref<SceneObject> object = Borrow(ObjectPoolName::CELL_BG_THEME_POOL);
    object->SetParent(&content);
    object->SetScale(1);
    const Ref<CellBGTheme> cell = object->GetComponent<CellBGTheme>();
    cell->SetData(CellDataOf(theme));
    // Kind and id are captured by value, so that the handler does not need `theme` after this
    // call.
    cell->GetBtn().OnClick.Add(
        cell, [self = Ref(this), kind = theme.PropType, id = theme.Id] { self->SetSelectTheme(kind, id); });
    return *cell;
}

TextData PanelPopTheme::GetThemeName(const ThemeData& theme) {
    if (const auto key = FindLanguageKey(theme.Name)) return TextData::Of(*key);
    // Without a translation a background is numbered from one, so Id 0 reads "BG 1"; other kinds
    // show their raw name.
    return theme.PropType == GEnum::Prop::BgTheme ? TextData::Of("BG {0}", theme.Id + 1) : TextData::Of(theme.Name);
}

void PanelPopTheme::SetSelectTheme(GEnum::Prop kind, int id) {
    if (id == GetSelectThemeIndex(kind)) return;
    if (kind == kFaces) _selectFrontThemeIndex = id;
    RefreshCell(kind);
}

int PanelPopTheme::GetSelectThemeIndex(GEnum::Prop kind) const {
    return kind == kFaces ? _selectFrontThemeIndex : ThemeManager::Instance().GetCurUsing(kind);
}

void PanelPopTheme::RefreshCell(GEnum::Prop kind) {
    for (CellBGTheme* cell : _cells[kind]) cell->RefreshSelect(GetSelectThemeIndex(kind));
}

void PanelPopTheme::OnComfirmClick() {
    ApplySelectTheme(kFaces, _selectFrontThemeIndex);
    CloseSelf();
}

void PanelPopTheme::ApplySelectTheme(GEnum::Prop kind, int id) {
    // Turns away the starting value of -1, and spares listeners an event when the theme in use is
    // confirmed again.
    if (id < 0 || id == ThemeManager::Instance().GetCurUsing(kind)) return;
    ThemeManager::Instance().SetCurUsing(kind, id);
    // Sent after the store, so that a listener asking for the theme in use gets the new one.
    Bus::Send(GEvent_Theme_Change_Current{.Prop = kind});
}

}  // namespace lantern
