#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Pose.h"

namespace lantern {

/// A node of the scene: a named rectangle with children and components. Its parent owns it; keep a `Ref` to it.
class SceneObject final : public Lifetime, public Pose {
public:
    /// A new last child of `parent`, or of the scene's root.
    static SceneObject& Create(std::string name, SceneObject* parent = nullptr);
    ~SceneObject();

    /// The object and all below it stay usable until the end of the frame.
    void Destroy();
    /// Whether it, or an object above it, is to be destroyed at the end of this frame.
    bool IsDoomed() const;
    /// A copy of it and all below it, as the last child of `parent` (none: of its own parent). Described fields and
    /// layout data are copied; parts that point inside it point inside the copy.
    SceneObject& Clone(SceneObject* parent = nullptr) const;
    /// Ends the work owned by it, by all below it and by their components, as when it returns to its pool.
    void EndWorkInTree();

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    /// "UIRoot/PanelHome/BtnPlay"
    std::string Path() const;

    bool ActiveSelf() const { return _activeSelf; }
    bool ActiveInHierarchy() const { return _activeInHierarchy; }
    void SetActive(bool active);

    /// None only for the scene's root.
    SceneObject* Parent() const { return _parent; }
    /// Makes it the last child of `parent` (none: of the scene's root). With `keepWorldPose` it stays where and as
    /// large as it is on screen; otherwise it keeps its anchors, offsets, scale and rotation.
    void SetParent(SceneObject* parent, bool keepWorldPose = false);
    /// Whether `ancestor` is this object or lies above it.
    bool IsWithin(const SceneObject& ancestor) const;
    /// In drawing order. Copy it before a loop that re-parents or reorders.
    const std::vector<SceneObject*>& Children() const { return _children; }
    int ChildCount() const { return static_cast<int>(_children.size()); }
    /// Throws for an index out of range.
    SceneObject& Child(int index) const { return *_children.at(index); }
    /// How many children it has ever been given.
    unsigned ChildrenAdded() const { return _childrenAdded; }
    int SiblingIndex() const;
    /// The index is clamped.
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling() { SetSiblingIndex(_parent ? _parent->ChildCount() : 0); }

    /// By a path of child names, "PanelBase/ImgBaseUI"; "." and ".." are this object and its parent.
    SceneObject* Find(std::string_view path);
    /// Like `Find`, but the path's first name may lie at any depth; the nearest wins.
    SceneObject* Search(std::string_view path);

    template <class T>
    T& AddComponent() {
        return static_cast<T&>(Attach(std::make_unique<T>()));
    }
    Component& Attach(std::unique_ptr<Component> component);
    const std::vector<std::unique_ptr<Component>>& Components() const { return _components; }

    /// The first component that is a `T`, which may also be an interface.
    template <class T>
    T* GetComponent() const {
        for (const auto& component : _components) {
            if (T* match = dynamic_cast<T*>(component.get()); match && !component->_removed) return match;
        }
        return nullptr;
    }
    template <class T>
    T& GetOrAddComponent() {
        T* existing = GetComponent<T>();
        return existing ? *existing : AddComponent<T>();
    }
    /// On this object or the nearest above it.
    template <class T>
    T* GetComponentInParent() const {
        T* own = GetComponent<T>();
        return own || !_parent ? own : _parent->GetComponentInParent<T>();
    }
    /// On this object and below it, active or not, in drawing order.
    template <class T>
    std::vector<T*> GetComponentsInChildren() const {
        std::vector<T*> matches;
        for (const Ref<Component>& component : ComponentsInTree()) {
            if (T* match = dynamic_cast<T*>(component.Get())) matches.push_back(match);
        }
        return matches;
    }
    template <class T>
    T* GetComponentInChildren() const {
        const std::vector<T*> matches = GetComponentsInChildren<T>();
        return matches.empty() ? nullptr : matches.front();
    }

    /// Offers a named message to each of its components. Returns whether one knew the name.
    bool SendMessage(std::string_view name, std::string_view argument = {});

private:
    friend class Cloner;
    friend class LayoutBuilder;
    friend class Pose;
    friend class Scene;

    explicit SceneObject(std::string name) : _name(std::move(name)) {}
    /// Nothing below it wakes until `FinishBuilding`.
    static SceneObject& StartBuilding(std::string name, SceneObject* parent);
    void FinishBuilding();
    void LinkTo(SceneObject& parent);
    void Unlink();
    void RefreshActivity();
    bool UpdateActivityFlags();
    std::vector<Ref<Component>> ComponentsInTree() const;
    void CollectComponents(std::vector<Ref<Component>>& components) const;
    void DestroyNow();

    std::string _name;
    SceneObject* _parent = nullptr;
    std::vector<SceneObject*> _children;
    std::vector<std::unique_ptr<Component>> _components;
    unsigned _childrenAdded = 0;
    bool _activeSelf = true;
    bool _activeInHierarchy = false;
    bool _building = false;
    bool _doomed = false;
};

}  // namespace lantern
