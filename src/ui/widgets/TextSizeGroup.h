#pragma once

#include "engine/scene/Part.h"
#include "ui/widgets/ShrinkText.h"

namespace lantern {

/// Labels that stand side by side, as a row of buttons or a column of like cells, take one size: the smallest that any
/// of them needs to fit. So one long translation shrinks its neighbours with it, instead of standing out.
/// `<TextSizeGroup Members="Pairs/TextTaskInfo Combos/TextTaskInfo"/>`
class TextSizeGroup : public Component {
public:
    PartList<ShrinkText> Members{this, "Members"};

    /// For `member`: the smallest size that the shown members fit at alone, and never more than its own font size.
    int SharedSize(const ShrinkText& member) const;

protected:
    void Awake() override;
};

}  // namespace lantern
