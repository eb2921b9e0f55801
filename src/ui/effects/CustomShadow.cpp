/*
 * Adds nothing to Shadow's behaviour; the class serves as a distinct type.
 */
#include "ui/effects/CustomShadow.h"

namespace lantern {

LANTERN_COMPONENT(CustomShadow);

}  // namespace lantern
