#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/SceneObject.h"

namespace lantern {

/// A component's reference to objects of its layout, which the layout builder binds and a clone re-binds.
class PartSlot {
public:
    enum class Kind { Required, Optional, List };

    PartSlot(Component* holder, std::string_view name, Kind kind) : _name(name), _kind(kind) {
        holder->_parts.push_back(this);
    }
    PartSlot(const PartSlot&) = delete;
    PartSlot& operator=(const PartSlot&) = delete;

    std::string_view PartName() const { return _name; }
    Kind PartKind() const { return _kind; }
    /// Returns false when the object lacks the wanted component.
    virtual bool Bind(SceneObject& object) = 0;
    virtual std::vector<SceneObject*> BoundObjects() const = 0;

protected:
    ~PartSlot() = default;

    template <class T>
    static T* Pick(SceneObject& object) {
        if constexpr (std::is_same_v<T, SceneObject>) {
            return &object;
        } else {
            return object.GetComponent<T>();
        }
    }
    static SceneObject* ObjectOf(SceneObject& object) { return &object; }
    static SceneObject* ObjectOf(Component& component) { return &component.Object(); }

private:
    std::string_view _name;
    Kind _kind;
};

/// A named part of the layout: `Part<Button> BtnClose{this, "BtnClose"};`. It is bound, before `Awake`, to the nearest
/// object of that name below the holder. An attribute of that name on the holder's element points it elsewhere: to
/// another name or a path, or with "." to the holder's own object. `T` is a component, or `SceneObject`.
template <class T, PartSlot::Kind kKind = PartSlot::Kind::Required>
class Part final : public Ref<T>, public PartSlot {
public:
    Part(Component* holder, std::string_view name) : PartSlot(holder, name, kKind) {}
    using Ref<T>::operator=;

    bool Bind(SceneObject& object) override { return Ref<T>::operator=(Pick<T>(object)).Get() != nullptr; }
    std::vector<SceneObject*> BoundObjects() const override {
        if (!this->Get()) return {};
        return {ObjectOf(**this)};
    }
};

/// A part that the layout may leave out.
template <class T>
using OptionalPart = Part<T, PartSlot::Kind::Optional>;

/// Several parts: those whose names the attribute lists, or else the children of the object of that name.
template <class T>
class PartList final : public std::vector<Ref<T>>, public PartSlot {
public:
    PartList(Component* holder, std::string_view name) : PartSlot(holder, name, Kind::List) {}

    bool Bind(SceneObject& object) override { return this->emplace_back(Pick<T>(object)).Get() != nullptr; }
    std::vector<SceneObject*> BoundObjects() const override {
        std::vector<SceneObject*> objects;
        for (const Ref<T>& part : *this) {
            if (part) objects.push_back(ObjectOf(*part));
        }
        return objects;
    }
};

}  // namespace lantern
