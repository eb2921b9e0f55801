/*
 * Moves the icons relative to the heights recorded in Start, so repeated presses do not add up and
 * a depth of 0 restores them.
 */
#include "ui/buttons/BtnIconAni.h"

#include "ui/extensions/SceneObjectExtension.h"

namespace lantern {

LANTERN_COMPONENT(BtnIconAni);

void BtnIconAni::Start() {
    for (const Ref<SceneObject>& icon : ImgIconList) _startY.push_back(icon->LocalPosition().y);
}

void BtnIconAni::Lower(float depth) {
    for (std::size_t i = 0; i < _startY.size(); ++i) {
        if (SceneObject* icon = ImgIconList[i]) SceneObjectExtension::SetLocalY(*icon, _startY[i] - depth);
    }
}

}  // namespace lantern
