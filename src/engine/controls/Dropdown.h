#pragma once

#include <string>
#include <vector>

#include "engine/controls/Button.h"
#include "engine/scene/Part.h"
#include "engine/text/Text.h"

namespace lantern {

/// Shows one of several options, and on a tap a list to choose another from. A tap elsewhere closes the list.
class Dropdown : public Component, public PressHandler {
public:
    Signal<int> OnValueChanged;

    const std::vector<std::string>& Options() const { return _options; }
    void SetOptions(std::vector<std::string> options);
    /// The index of the chosen option.
    int Value() const { return _value; }
    /// The index is clamped. Listeners hear of a change, whoever makes it.
    void SetValue(int index);
    void SetValueWithoutNotify(int index);

    bool IsOpen() const { return _list->ActiveSelf(); }
    void Open();
    void Close();

    void Describe(Fields& fields) override;
    /// Takes <option text="..."/>.
    void Load(const XmlElement& data) override;
    void CheckLayout() const override;
    void OnPointerClick(const PointerEvent& /*event*/) override { Open(); }

protected:
    void Awake() override;
    void OnDisable() override { Close(); }

private:
    void AddBlocker();
    void AddItem(int index);

    Part<Text> _label{this, "Label"};
    Part<SceneObject> _list{this, "List"};
    /// The model for the list's rows.
    Part<Button> _item{this, "Item"};
    std::vector<std::string> _options;
    /// What the open list is made of.
    std::vector<Ref<SceneObject>> _shown;
    int _value = 0;
};

}  // namespace lantern
