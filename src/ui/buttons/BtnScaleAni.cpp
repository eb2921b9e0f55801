/*
 * Replaces any running scale tween, so press and release never compete.
 */
#include "ui/buttons/BtnScaleAni.h"

namespace lantern {

LANTERN_COMPONENT(BtnScaleAni);

void BtnScaleAni::ScaleTo(float scale) {
    _motion.Kill();
    _motion = Tween::Scale(this, scale, 0.2);
}

}  // namespace lantern
