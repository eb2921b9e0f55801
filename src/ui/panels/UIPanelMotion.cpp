/*
 * Builds the entry and exit motions of panels as one sequence each, held in `_transition`.
 * `Animate` decides whether there is a motion at all and makes sure that `then` follows either
 * way; `AddMotion` picks the tweens or the clip for the type.
 */
#include "engine/Engine.h"
#include "ui/panels/UIPanel.h"

namespace lantern {

namespace {

void Fade(const Sequence& motion, SceneObject& panel, bool entering) {
    // The exit has no `From`, so a panel closed halfway through its entry fades from where it is,
    // without a jump to full.
    motion.Append(entering ? Tween::FadeGroup(panel, 1, 0.3).From(0) : Tween::FadeGroup(panel, 0, 0.15));
}

void SlideIn(const Sequence& motion, SceneObject* backdrop, SceneObject* content, float startY) {
    motion.Append(Tween::FadeGroup(backdrop, 1, 0.4).From(0))
        .Join(Tween::FadeGroup(content, 1, 0.4).From(0))
        .Join(Tween::MoveLocalY(content, 0, 0.4).From(startY).Ease(Ease::OutBack));
}

// The parts start together and end at 0.2, 0.3 and 0.4 seconds; the backdrop is last and sets the
// length of the exit.
void SlideOut(const Sequence& motion, SceneObject* backdrop, SceneObject* content, float startY) {
    motion.Append(Tween::FadeGroup(backdrop, 0, 0.4))
        .Join(Tween::FadeGroup(content, 0, 0.3))
        .Join(Tween::MoveLocalY(content, startY, 0.2).Ease(Ease::InSine));
}

void Zoom(const Sequence& motion, SceneObject* content, bool entering) {
    motion.Append(entering ? Tween::Scale(content, 1, 0.32).From(0).Ease(Ease::OutBack)
                           : Tween::Scale(content, 0, 0.32).From(1).Ease(Ease::InBack));
}

void PlayClip(const Sequence& motion, Animation* player, const std::string& clip) {
    if (!player) return Logger::Error("Animator is Null");
    // Clips run after tweens, so one frame more lets an event at the clip's very end be heard.
    motion.AppendInterval(player->Play(clip) + Engine::kFrameSeconds);
}

}  // namespace

void UIPanel::Animate(AnimationType type, bool entering, const Action& then) {
    // Without a motion `then` runs before this returns, so a `Close` without animation has gone
    // through all of `FinishClosing` when it comes back.
    if (!UseAnimation || type == AnimationType::None) return then();
    // Owned for the life of the object, not for one push, so ending the panel's other work does
    // not take the motion with it.
    _transition = Sequence(UntilDestroyed());
    // A motion that cannot be built must not leave the panel half closed for ever.
    Guarded([&] { AddMotion(type, entering); });
    // Attached after the guarded step, so it is set even if building the motion threw.
    _transition.OnComplete(then);
}

void UIPanel::AddMotion(AnimationType type, bool entering) {
    SceneObject* backdrop = Object().Find("PanelBase/ImgBaseBg");
    SceneObject* content = Object().Find("PanelBase/ImgBaseUI");
    switch (type) {
        case AnimationType::None:
        // Adds nothing to the sequence, so `then` hangs on an empty one.
        case AnimationType::Panel: return;
        case AnimationType::PanelPop: return Fade(_transition, Object(), entering);
        case AnimationType::PanelPopUp:
            // Both functions take the start height: with -375 the content rises from there to 0
            // and later sinks back to it.
            return (entering ? SlideIn : SlideOut)(_transition, backdrop, content, _popAnimatoinStartPointY);
        case AnimationType::PanelPopScale: return Zoom(_transition, content, entering);
        case AnimationType::PanelPopAnimation:
            return PlayClip(_transition, Animation, entering ? _showAnimationClipName : _hideAnimationClipName);
    }
}

}  // namespace lantern
