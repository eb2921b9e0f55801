#include "ui/toasts/ImgToast.h"

#include "engine/motion/Tween.h"

namespace lantern {

LANTERN_COMPONENT(ImgToast);

void ImgToast::Flash() {
    Tween::KillAll(Object());
    Tween::KillAll("Toast");
    Show();
    // The ease keeps it readable for most of the time.
    Tween::FadeGroup(this, 0, 2).From(1).Ease(Ease::InExpo).Id("Toast").OnComplete([this] { Hide(); });
}

}  // namespace lantern
