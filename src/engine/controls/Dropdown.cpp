/*
 * Keeps a chosen index into the options and builds the list anew on each opening, from clones of
 * the item plus a blocker that catches taps elsewhere. `_shown` holds these objects until `Close`
 * destroys them. Every change of the index goes through `SetValueWithoutNotify`, which clamps it
 * and updates the label.
 */
#include "engine/controls/Dropdown.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "engine/resources/XmlElement.h"
#include "engine/scene/Canvas.h"
#include "engine/scene/Fields.h"
#include "engine/scene/LayoutElement.h"

namespace lantern {

LANTERN_COMPONENT(Dropdown);

void Dropdown::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("value", _value);
}

void Dropdown::Load(const XmlElement& data) {
    if (data.tag != "option") return Component::Load(data);
    data.AllowOnly({"text"});
    _options.push_back(data.Require<std::string>("text"));
}

void Dropdown::CheckLayout() const {
    if (!_item->Object().GetComponentInChildren<Text>()) throw std::runtime_error("the item needs a text");
}

void Dropdown::Awake() {
    // The item is only a model to clone, so it stays hidden.
    _item->Object().SetActive(false);
    Close();
    // Brings a loaded value into the range of the loaded options and shows its text.
    SetValueWithoutNotify(_value);
}

void Dropdown::SetOptions(std::vector<std::string> options) {
    Close();
    _options = std::move(options);
    // Clamps the old index to the new options: 4 becomes 2 when three are left, and listeners are
    // told. An index that still fits raises no event, even if its text differs.
    SetValue(_value);
}

void Dropdown::SetValue(int index) {
    const int before = _value;
    SetValueWithoutNotify(index);
    if (_value != before) OnValueChanged.Emit(_value);
}

void Dropdown::SetValueWithoutNotify(int index) {
    // `std::clamp` would not do: without options the upper bound is -1, below the lower one. This
    // order then gives 0.
    _value = std::max(0, std::min(index, static_cast<int>(_options.size()) - 1));
    _label->SetText(_options.empty() ? "" : _options[_value]);
}

void Dropdown::Open() {
    if (IsOpen()) return;
    constexpr int kAboveItsPanel = 1000;
    _list->GetOrAddComponent<Canvas>().sortingOrder = Canvas::OrderOf(Object()) + kAboveItsPanel;
    AddBlocker();
    for (int index = 0; index < std::ssize(_options); ++index) AddItem(index);
    _list->SetActive(true);
}

void Dropdown::Close() {
    _list->SetActive(false);
    // Emptied before anything is destroyed, so a nested `Close` finds nothing left to do. Objects
    // that are already gone read as null.
    for (SceneObject* object : std::exchange(_shown, {})) {
        if (object) object->Destroy();
    }
}

void Dropdown::AddBlocker() {
    constexpr float kLargerThanAnyScreen = 1e5f;
    SceneObject& blocker = *_shown.emplace_back(SceneObject::Create("Blocker", _list));
    // Placed behind the rows, so that a tap on a row reaches the row.
    blocker.SetAsFirstSibling();
    blocker.SetSize(Vec2(kLargerThanAnyScreen));
    // Keeps the huge blocker out of the list's own layout.
    blocker.AddComponent<LayoutElement>().ignoreLayout = true;
    blocker.AddComponent<Graphic>().raycastTarget = true;
    blocker.AddComponent<Button>().OnClick.Add(this, [this] { Close(); });
}

void Dropdown::AddItem(int index) {
    SceneObject& item = *_shown.emplace_back(_item->Object().Clone());
    item.SetName(fmt::format("Item{}", index));
    item.SetActive(true);
    item.GetComponentInChildren<Text>()->SetText(_options[index]);
    if (SceneObject* mark = item.Search("Checkmark")) mark->SetActive(index == _value);
    item.GetComponent<Button>()->OnClick.Add(this, [this, index] {
        // Closed first, so that listeners of the change find the list closed.
        Close();
        SetValue(index);
    });
}

}  // namespace lantern
