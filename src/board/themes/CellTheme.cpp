/*
 * Switches a theme preview's lock and selection marks when its state changes; the same state
 * again, or `None`, leaves them as they were.
 */
#include "board/themes/CellTheme.h"

#include <utility>

namespace lantern {

LANTERN_COMPONENT(CellTheme);

void CellTheme::SetCheckType(Type type) {
    if (std::exchange(_checkType, type) == type || type == Type::None) return;
    ImgLockBg->Object().SetActive(type == Type::Lock);
    ImgSelect->Object().SetActive(type == Type::Selecting);
    ImgBorder->RefreshColor(ColorType::TitleSetting);
}

}  // namespace lantern
