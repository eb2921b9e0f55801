/*
 * Writes the number of magic tiles into the counter, plays its clip and turns the clip's end
 * messages into callbacks.
 */
#include "board/items/ComMagic.h"

#include <utility>

#include "board/items/MagicManager.h"

namespace lantern {
namespace {

// These names have to match the clip and its messages to the letter.
constexpr const char* kShowClip = "ComMagicShowAni";
constexpr const char* kShown = "OnShowtAniComplete";
constexpr const char* kHidden = "OnHideAniComplete";

}  // namespace

LANTERN_COMPONENT(ComMagic);
LANTERN_COMPONENT(ComMagicAniEvent);

bool ComMagicAniEvent::OnMessage(std::string_view name, std::string_view /*argument*/) {
    if (name != kShown && name != kHidden) return false;
    // The callback is taken out of its field before it runs, so it can set a new one without
    // losing it.
    if (const Action callback = std::exchange(name == kShown ? OnShowAniCallback : OnHideAniCallback, {})) callback();
    return true;
}

void ComMagic::UpdateMagicCount() {
    UpdateCount(MagicManager::Instance().MagicCount());
}

void ComMagic::UpdateCount(int count) {
    TxtCount->SetText("x" + std::to_string(count));
}

void ComMagic::PlayAni() {
    Content->Play();
    if (auto* relay = Content->Object().GetComponent<ComMagicAniEvent>()) relay->OnShowAniCallback = {};
}

float ComMagic::GetAnimationDuration() const {
    return Content->ClipLength(kShowClip);
}

void ComMagic::CheckLayout() const {
    Content->RequireClip(kShowClip, {kShown});
}

}  // namespace lantern
