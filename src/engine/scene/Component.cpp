/*
 * Runs the life cycle of components and keeps the table that makes them by name. Whether one runs
 * follows from being awake, enabled, not removed and active in the hierarchy; `SyncRunning`
 * compares that with the last known state and calls `OnEnable` or `OnDisable` only on a change.
 * Code that alters one of these conditions must call it afterwards.
 */
#include "engine/scene/Component.h"

#include <typeindex>
#include <unordered_map>

#include "engine/host/Logger.h"
#include "engine/resources/XmlElement.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Scene.h"

namespace lantern {

void Component::SetEnabled(bool enabled) {
    _enabled = enabled;
    SyncRunning();
}

void Component::Remove() {
    if (_removed) return;
    _removed = true;
    SyncRunning();
    Scene::Instance().RemoveAtEndOfFrame(*this);
}

void Component::Describe(Fields& fields) {
    fields("enabled", _enabled);
}

void Component::Load(const XmlElement& data) {
    data.Fail(fmt::format("{} takes no <{}>", ComponentTypes::NameOf(*this), data.tag));
}

void Component::WakeIfDue() {
    if (_awake || _removed || !_object->ActiveInHierarchy()) return;
    // Set before the call, so that `Awake` cannot be entered a second time from within. `OnEnable`
    // still waits for `SyncRunning`.
    _awake = true;
    Guarded([this] { Awake(); });
}

void Component::SyncRunning() {
    const bool running = _awake && _enabled && !_removed && _object->ActiveInHierarchy();
    if (running == _running) return;
    // Stored before the callbacks, which may themselves enable or disable the component.
    _running = running;
    if (running) Scene::Instance().List(*this);
    Guarded([this, running] { running ? OnEnable() : OnDisable(); });
}

void Component::Finish() {
    _removed = true;
    // Being removed forces a stop, so `OnDisable` comes before `OnDestroy`.
    SyncRunning();
    if (_awake) Guarded([this] { OnDestroy(); });
    _awake = false;
}

namespace {

struct TypeTable {
    std::unordered_map<std::string_view, ComponentTypes::Factory> factories;
    std::unordered_map<std::type_index, std::string_view> names;
};

TypeTable& Types() {
    // Built on first use, so components can register during static initialisation in whatever
    // order their files run.
    static TypeTable table;
    return table;
}

}  // namespace

bool ComponentTypes::Register(std::string_view name, const std::type_info& type, Factory factory) noexcept {
    // The tables keep views, so the characters of `name` must outlive them.
    Types().names.emplace(type, name);
    return Types().factories.emplace(name, factory).second;
}

std::unique_ptr<Component> ComponentTypes::Make(std::string_view name) {
    const auto found = Types().factories.find(name);
    return found == Types().factories.end() ? nullptr : found->second();
}

std::string_view ComponentTypes::NameOf(const Component& component) {
    const auto found = Types().names.find(typeid(component));
    return found == Types().names.end() ? std::string_view() : found->second;
}

}  // namespace lantern
