#pragma once

#include <memory>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/scene/Lifetime.h"

namespace lantern {

class Fields;
class Graphic;
class PartSlot;
class SceneObject;
class SizeSource;
struct DrawState;
struct XmlElement;

/// One behaviour of a scene object. Hooks run on the main thread; an exception ends only that call.
class Component : public Lifetime {
public:
    virtual ~Component() = default;

    /// Not yet set in the constructor.
    SceneObject& Object() const { return *_object; }

    bool Enabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    /// Enabled, on an object that is active in the hierarchy.
    bool IsActiveAndEnabled() const { return _running; }
    /// Takes the component off its object: it stops at once and is destroyed at the end of the frame.
    void Remove();

    /// Lists the values that layouts set, clones copy and clips animate. An override calls its base first.
    virtual void Describe(Fields& fields);
    /// Called after a layout, a clone or a clip has written to described values.
    virtual void OnFieldsChanged() {}
    /// Takes one lower-case child of the component's layout element, such as a <clip>. Throws when it is unknown.
    virtual void Load(const XmlElement& data);
    /// Runs once the layout is built and the parts are bound. Throws when it lacks something the code relies on.
    virtual void CheckLayout() const {}
    /// A named message to the object, such as a clip event. Returns whether the name is known here.
    virtual bool OnMessage(std::string_view /*name*/, std::string_view /*argument*/) { return false; }

    /// Lets a canvas, group or mask change how its object and all below it are drawn and hit.
    virtual void Affect(DrawState& /*state*/) const {}
    virtual Graphic* AsGraphic() { return nullptr; }
    virtual const SizeSource* AsSizeSource() const { return nullptr; }

protected:
    /// Once, when the object is first active, enabled or not. The whole layout exists by then.
    virtual void Awake() {}
    virtual void OnEnable() {}
    /// Once, before the first update.
    virtual void Start() {}
    /// Every frame. An override must not call this version, which takes the component off the update list.
    virtual void Update() { _updates = false; }
    /// Every frame, after tweens, tasks and clips. As with `Update`, an override must not call this version.
    virtual void LateUpdate() { _lateUpdates = false; }
    virtual void OnDisable() {}
    /// Only for a component that woke.
    virtual void OnDestroy() {}

private:
    friend class LayoutBuilder;
    friend class Cloner;
    friend class PartSlot;
    friend class Scene;
    friend class SceneObject;

    void WakeIfDue();
    void SyncRunning();
    void Finish();

    SceneObject* _object = nullptr;
    std::vector<PartSlot*> _parts;
    std::vector<const XmlElement*> _loadedData;
    bool _enabled = true;
    bool _awake = false;
    bool _started = false;
    bool _running = false;
    bool _listed = false;
    bool _removed = false;
    bool _updates = true;
    bool _lateUpdates = true;
};

/// The component types that layouts can name and clones can copy.
class ComponentTypes {
public:
    using Factory = std::unique_ptr<Component> (*)();

    static bool Register(std::string_view name, const std::type_info& type, Factory factory) noexcept;
    /// Nothing for an unknown name.
    static std::unique_ptr<Component> Make(std::string_view name);
    /// Empty for a type that is not registered.
    static std::string_view NameOf(const Component& component);
};

/// Registers a component under its class name. Write it once, in the class's source file.
#define LANTERN_COMPONENT(Type)                                                                   \
    [[maybe_unused]] static const bool k##Type##Registered = ::lantern::ComponentTypes::Register( \
        #Type, typeid(Type), []() -> std::unique_ptr<::lantern::Component> { return std::make_unique<Type>(); })

}  // namespace lantern
