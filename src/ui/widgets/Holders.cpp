/*
 * Lists the component entries for widgets that have no behaviour of their own.
 */
#include "ui/widgets/Holders.h"

namespace lantern {

LANTERN_COMPONENT(RTFlyProp);
LANTERN_COMPONENT(SmallMahjongHolder);
LANTERN_COMPONENT(TextVersion);
LANTERN_COMPONENT(RankUp);
LANTERN_COMPONENT(RankDown);

}  // namespace lantern
