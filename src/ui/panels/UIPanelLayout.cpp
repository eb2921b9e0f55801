/*
 * Reads a panel's settings from its layout and checks them. `Describe` binds field names to
 * members, `Load` collects the `sorting` elements, `OnFieldsChanged` looks for a clip player and
 * `CheckLayout` rejects names that lead nowhere.
 */
#include <stdexcept>

#include "engine/resources/XmlElement.h"
#include "engine/scene/Fields.h"
#include "ui/panels/UIPanel.h"

namespace lantern {

bool ParseValue(std::string_view text, UIPanel::AnimationType& value) {
    // The names stand in the order of the enumerators; a new type needs the same place in both.
    return ParseEnum(text, value, {"None", "Panel", "PanelPop", "PanelPopUp", "PanelPopScale", "PanelPopAnimation"});
}

void UIPanel::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("ShowAnimationType", ShowAnimationType);
    fields("HideAnimationType", HideAnimationType);
    fields("ShowAnimationClipName", _showAnimationClipName);
    fields("HideAnimationClipName", _hideAnimationClipName);
    fields("PopAnimatoinStartPointY", _popAnimatoinStartPointY);
    fields("UseBtnCoin", UseBtnCoin);
    fields("IsPanelPop", IsPanelPop);
}

void UIPanel::OnFieldsChanged() {
    for (const SceneObject* holder : {&Object(), Object().Find("PanelBase")}) {
        // A player that is already set is kept, so one named by the layout wins, then the panel's
        // own object, then `PanelBase`.
        if (holder && !Animation) Animation = holder->GetComponent<lantern::Animation>();
    }
}

void UIPanel::Load(const XmlElement& data) {
    if (data.tag != "sorting") return Component::Load(data);
    _sortingSettings.push_back(SortingOrderObjectSettingData::Read(data));
}

void UIPanel::CheckLayout() const {
    for (const auto& setting : _sortingSettings) {
        // Throws here, so a mistyped object name shows up when the layout is checked and not first
        // when a panel opens.
        if (!Object().Search(setting.Object))
            throw std::runtime_error("there is no \"" + setting.Object + "\" to sort");
    }
    if (!Animation) return;
    // Only this type plays clips, so the clip names of other types are not checked.
    if (ShowAnimationType == AnimationType::PanelPopAnimation) Animation->RequireClip(_showAnimationClipName);
    if (HideAnimationType == AnimationType::PanelPopAnimation) Animation->RequireClip(_hideAnimationClipName);
}

}  // namespace lantern
