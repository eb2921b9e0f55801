/*
 * Builds a bar of tabs and keeps their colours in step with the selected index. A click goes from
 * the tab's button through OnCellClick to SetSelectingIndex, which repaints the tabs and then
 * tells SelectCallback. Tabs copy the bar's colours when they are made, so those must be set
 * before Init.
 */
#include "ui/widgets/LayoutSegment.h"

#include <utility>

#include "engine/resources/Layout.h"
#include "engine/scene/Fields.h"

namespace lantern {

LANTERN_COMPONENT(CellSegment);
LANTERN_COMPONENT(LayoutSegment);

void CellSegment::Start() {
    Btn->OnClick.Add(UntilDestroyed(), [this] { OnBtnClick(); });
    // SetSelecting repaints only on a change, so a tab that was never selected gets its first
    // colours here.
    RefreshSelecting();
}

void CellSegment::SetTitle(const Title& title) {
    const TextData* text = std::get_if<TextData>(&title);
    TextTitle->Object().SetActive(text != nullptr);
    ImgTitle->Object().SetActive(text == nullptr);
    // The variant holds text or a sprite; returning here keeps std::get below from throwing on a
    // text title.
    if (text) return TextTitle->LocalizationText(*text);
    ImgTitle->SetSprite(std::get<SpriteRef>(title));
}

void CellSegment::SetSelecting(bool selecting) {
    if (std::exchange(_selecting, selecting) != selecting) RefreshSelecting();
}

void CellSegment::RefreshSelecting() {
    const ColorType title = _selecting ? SelectingTextColorType : UnSelectingTextColorType;
    TextTitle->RefreshColor(title);
    ImgTitle->RefreshColor(title);
    ImgBase->RefreshColor(_selecting ? SelectingBgColorType : UnSelectingBgColorType);
}

void CellSegment::OnBtnClick() {
    if (OnCellClick) OnCellClick(Index);
}

void LayoutSegment::Describe(Fields& fields) {
    ViewController::Describe(fields);
    fields("SelectingBgColorType", SelectingBgColorType);
    fields("SelectingTitleColorType", SelectingTitleColorType);
    fields("UnSelectingBgColorType", UnSelectingBgColorType);
    fields("UnSelectingTitleColorType", UnSelectingTitleColorType);
}

void LayoutSegment::Init(const std::vector<CellSegment::Title>& titles) {
    for (const Ref<CellSegment>& cell : std::exchange(_segmentArray, {})) cell->Object().Destroy();
    // Set directly, so SelectCallback is not called, and choosing the same index as before counts
    // as a change again.
    _selectingIndex = -1;
    for (const CellSegment::Title& title : titles) AddCell(title);
}

void LayoutSegment::AddCell(const CellSegment::Title& title) {
    const Ref<CellSegment> cell = Instantiate<CellSegment>("cellsegment", &Object());
    // Taken before the tab is appended, so the first gets 0 and Index equals its place in the
    // array.
    cell->Index = static_cast<int>(_segmentArray.size());
    // The cell is this bar's child, so it cannot outlive it.
    cell->OnCellClick = [this](int index) { SetSelectingIndex(index); };
    cell->SelectingBgColorType = SelectingBgColorType;
    cell->SelectingTextColorType = SelectingTitleColorType;
    cell->UnSelectingBgColorType = UnSelectingBgColorType;
    cell->UnSelectingTextColorType = UnSelectingTitleColorType;
    cell->SetTitle(title);
    _segmentArray.push_back(cell);
}

void LayoutSegment::SetSelectingIndex(int index) {
    // Choosing the current tab again does nothing, so the callback does not repeat.
    if (std::exchange(_selectingIndex, index) != index) RefreshSelecting();
}

void LayoutSegment::RefreshSelecting() {
    for (const Ref<CellSegment>& cell : _segmentArray) cell->SetSelecting(cell->Index == _selectingIndex);
    // Called after the repaint, so the listener finds the tabs in their new state. It also hears
    // -1 when a selection is cleared through SetSelectingIndex.
    if (SelectCallback) SelectCallback(_selectingIndex);
}

}  // namespace lantern
