/*
 * Shows or hides both marks of a flag cell together.
 */
#include "events/profile/CellFlag.h"

namespace lantern {

LANTERN_COMPONENT(CellFlag);

void CellFlag::SetFlag(bool isShow) {
    ImgBG->SetActive(isShow);
    ImgSelect->SetActive(isShow);
}

}  // namespace lantern
