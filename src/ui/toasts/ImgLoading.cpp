/*
 * Reuses one endless icon tween while it is active, restarting its turn on each call.
 */
#include "ui/toasts/ImgLoading.h"

namespace lantern {

LANTERN_COMPONENT(ImgLoading);

void ImgLoading::Spin() {
    if (!_rotation.IsActive()) _rotation = Tween::Rotate(ImgIcon, -360, 15).From(0).Ease(Ease::Linear).Forever();
    _rotation.Restart();
}

}  // namespace lantern
