/*
 * Joins its members to itself and tells each the smallest size that the visible ones need. With
 * fitted sizes 30 and 21, and 15 on a hidden label, both visible labels get 21.
 */
#include "ui/widgets/TextSizeGroup.h"

#include <algorithm>

namespace lantern {

LANTERN_COMPONENT(TextSizeGroup);

void TextSizeGroup::Awake() {
    for (const Ref<ShrinkText>& member : Members) member->JoinSizeGroup(this);
}

int TextSizeGroup::SharedSize(const ShrinkText& member) const {
    int size = member.FittedSize();
    for (const Ref<ShrinkText>& other : Members) {
        // A hidden label has no say.
        if (!other || other.Get() == &member || !other->IsActiveAndEnabled() || other->GetText().empty()) continue;
        // Asks for the size each takes alone; asking for its shared size would lead back here
        // without end.
        size = std::min(size, other->FittedSize());
    }
    return std::min(size, member.FontSize());
}

}  // namespace lantern
