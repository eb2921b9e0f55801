/*
 * Copies objects in two passes. The first walks the source tree, makes every object and component,
 * and records which copy belongs to which source; the second binds the parts of the copied
 * components. Binding has to wait because a part may refer to an object that is copied later in
 * the walk. The copy is finished only after both passes, and it is destroyed if either throws.
 */
#include <stdexcept>
#include <unordered_map>

#include "engine/scene/Fields.h"
#include "engine/scene/Part.h"

namespace lantern {

/// Copies a tree of objects, then points the copies' parts at the copies.
class Cloner {
public:
    static SceneObject& Clone(const SceneObject& source, SceneObject* parent) {
        SceneObject& copy = SceneObject::StartBuilding(source.Name(), parent);
        Cloner cloner;
        cloner._root = &copy;
        try {
            cloner.CopyObject(source, copy);
            cloner.BindParts();
        } catch (...) {
            copy.DestroyNow();
            throw;
        }
        copy.FinishBuilding();
        return copy;
    }

private:
    void CopyObject(const SceneObject& source, SceneObject& copy) {
        _objects.emplace(&source, &copy);
        copy.SetPlacement(source.GetPlacement());
        copy._activeSelf = source._activeSelf;
        for (const auto& component : source.Components()) {
            if (!component->_removed) CopyComponent(*component, copy);
        }
        for (const SceneObject* child : source.Children()) {
            // The new parent may lie inside the source, and then the copy is itself among the
            // children. Without the check on `_root` it would be copied into itself without end.
            if (child != _root && !child->_doomed) CopyObject(*child, SceneObject::Create(child->Name(), &copy));
        }
    }

    void CopyComponent(Component& source, SceneObject& object) {
        auto made = ComponentTypes::Make(ComponentTypes::NameOf(source));
        if (!made) throw std::logic_error(std::string("cannot clone the unregistered ") + typeid(source).name());
        Component& copy = object.Attach(std::move(made));
        const Fields from = Fields::Of(source);
        const Fields to = Fields::Of(copy);
        // Fields are paired by index, so `Describe` must list the same fields in the same order
        // for both components.
        for (std::size_t i = 0; i < from.All().size(); ++i) {
            to.All()[i].copy(to.All()[i].address, from.All()[i].address);
        }
        copy._loadedData = source._loadedData;
        // Loaded data is replayed after the fields are copied, so `Load` already sees their
        // values.
        for (const XmlElement* data : copy._loadedData) copy.Load(*data);
        copy.OnFieldsChanged();
        _components.emplace_back(&source, &copy);
    }

    void BindParts() const {
        for (const auto& [source, copy] : _components) {
            for (std::size_t i = 0; i < source->_parts.size(); ++i) {
                // Parts are paired by index too, so the copy must have at least as many as its
                // source by now.
                for (SceneObject* target : source->_parts[i]->BoundObjects()) copy->_parts[i]->Bind(CopyOf(*target));
            }
        }
    }

    SceneObject& CopyOf(SceneObject& object) const {
        const auto found = _objects.find(&object);
        // An object outside the cloned tree has no copy, so the clone refers to the original.
        return found == _objects.end() ? object : *found->second;
    }

    const SceneObject* _root = nullptr;
    std::unordered_map<const SceneObject*, SceneObject*> _objects;
    std::vector<std::pair<Component*, Component*>> _components;
};

SceneObject& SceneObject::Clone(SceneObject* parent) const {
    // Without a parent given, the copy becomes a sibling of its source.
    return Cloner::Clone(*this, parent ? parent : _parent);
}

}  // namespace lantern
