#pragma once

#include <functional>
#include <variant>
#include <vector>

#include "engine/controls/Button.h"
#include "ui/panels/ViewController.h"
#include "ui/widgets/ImgBase.h"
#include "ui/widgets/TextBase.h"

namespace lantern {

/// One tab of a `LayoutSegment`.
class CellSegment : public ViewController {
public:
    using Title = std::variant<TextData, SpriteRef>;

    Part<Button> Btn{this, "Btn"};
    Part<TextBase> TextTitle{this, "TextTitle"};
    Part<lantern::ImgBase> ImgTitle{this, "ImgTitle"};
    /// The plate.
    Part<lantern::ImgBase> ImgBase{this, "ImgBase"};
    ColorType SelectingBgColorType = ColorType::None;
    ColorType SelectingTextColorType = ColorType::None;
    ColorType UnSelectingBgColorType = ColorType::None;
    ColorType UnSelectingTextColorType = ColorType::None;
    int Index = 0;
    std::function<void(int)> OnCellClick;

    void SetTitle(const Title& title);
    bool Selecting() const { return _selecting; }
    void SetSelecting(bool selecting);

protected:
    void Start() override;

private:
    void RefreshSelecting();
    void OnBtnClick();

    bool _selecting = false;
};

/// A bar of tabs, of which at most one is selected. Give its object a `RowLayout` to place them.
class LayoutSegment : public ViewController {
public:
    ColorType SelectingBgColorType = ColorType::TextPrimary;
    ColorType SelectingTitleColorType = ColorType::TextCream;
    ColorType UnSelectingBgColorType = ColorType::TextCream;
    ColorType UnSelectingTitleColorType = ColorType::TextPrimary;
    /// Hears the index of each tab that becomes selected.
    std::function<void(int)> SelectCallback;

    /// Replaces the tabs with one for each title, none of them selected.
    void Init(const std::vector<CellSegment::Title>& titles);
    /// -1 while none is.
    int SelectingIndex() const { return _selectingIndex; }
    void SetSelectingIndex(int index);

    void Describe(Fields& fields) override;

private:
    void AddCell(const CellSegment::Title& title);
    void RefreshSelecting();

    int _selectingIndex = -1;
    std::vector<Ref<CellSegment>> _segmentArray;
};

}  // namespace lantern
