#include "ui/buttons/BtnBehaviour.h"

#include <utility>

#include "core/sound/SoundUtil.h"
#include "engine/resources/Resources.h"
#include "engine/scene/CanvasGroup.h"
#include "engine/scene/Fields.h"

// The press. The rewarded-video mode is in BtnBehaviourVideo.cpp.

namespace lantern {

LANTERN_COMPONENT(BtnBehaviour);

namespace {
constexpr double kPressSeconds = 0.2;
}

void BtnBehaviour::Describe(Fields& fields) {
    Button::Describe(fields);
    fields("clickAnimation", _clickAnimation);
    fields("interactableType", _interactableType);
    fields("animationTime", _animationTime);
    fields("loopDelay", _loopDelay);
    fields("pointDownScale", _pointDownScale);
    fields("pointDownColor", _pointDownColor);
}

/// A cell that is a button may hold other buttons, whose parts are not its own.
void BtnBehaviour::OnFieldsChanged() {
    const auto foreign = [this](const SceneObject& part) {
        return part.IsWithin(Object()) && part.GetComponentInParent<Button>() != this;
    };
    if (RTBtnAnimation && foreign(*RTBtnAnimation)) RTBtnAnimation = nullptr;
    if (ImgBtnBg && foreign(ImgBtnBg->Object())) ImgBtnBg = nullptr;
}

void BtnBehaviour::Awake() {
    if (!Object().GetComponent<Graphic>()) {
        Object().AddComponent<Graphic>();
        // Or a fade of the button would settle on the invisible touch area.
        Object().GetOrAddComponent<CanvasGroup>();
    }
    Object().GetComponent<Graphic>()->raycastTarget = true;
}

void BtnBehaviour::OnPointerClick(const PointerEvent& /*event*/) {
    Click();
}

void BtnBehaviour::Click() {
    if (!interactable) return;
    _refused = false;
    OnClick.Emit();
    // A handler may have made the button inert as it took the tap, which still counts.
    if (!std::exchange(_refused, false)) SoundUtil::PlaySound(GSoundKey::Eff_btn_click);
}

void BtnBehaviour::OnDisable() {
    Button::OnDisable();
    _pressMotion.Complete();
}

void BtnBehaviour::SetInteractableType(bool interactableType) {
    if (std::exchange(_interactableType, interactableType) != interactableType) Refresh();
}

void BtnBehaviour::OnPressedChanged() {
    SwapSprite();
    if (IsPressed() && _interactableType && _clickAnimation) ShowPress();
    // A press that was shown always comes back up, whatever has happened to the button since.
    if (!IsPressed() && _dipped) ShowRelease();
}

void BtnBehaviour::ShowPress() {
    _dipped = true;
    _adSequence.Pause();
    _adPulse.Pause();
    AnimatePress(_pointDownScale, _pointDownColor);
}

void BtnBehaviour::ShowRelease() {
    _dipped = false;
    AnimatePress(1, Color::White(), [this] {
        if (!_playAdAnimation) return;
        _adSequence.Play();
        _adPulse.Play();
    });
}

void BtnBehaviour::AnimatePress(float scale, Color color, Action then) {
    _pressMotion.Kill();
    _pressMotion = Sequence(this).Append(Tween::Scale(Animated(), scale, kPressSeconds));
    if (ImgBtnBg) _pressMotion.Join(Tween::Tint(ImgBtnBg, color, kPressSeconds));
    _pressMotion.RealTime().OnComplete(std::move(then));
}

void BtnBehaviour::SwapSprite() {
    if (!ImgBtnBg) return;
    if (IsPressed()) {
        _restSprite = ImgBtnBg->GetSprite();
        const std::string variant = _restSprite ? _restSprite->name + "_down" : "";
        _pressedSprite = _restSprite && Resources::HasSprite(variant) ? Resources::LoadSprite(variant) : _restSprite;
        ImgBtnBg->SetSprite(_pressedSprite);
    } else if (ImgBtnBg->GetSprite() == _pressedSprite) {
        ImgBtnBg->SetSprite(_restSprite);
    }
}

}  // namespace lantern
