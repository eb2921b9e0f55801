/*
 * Keeps the object tree: linking, activity, lookup, components and destruction. An object is
 * active only if it is switched on, finished building, and has an active parent; a change flows
 * down the tree as flags first, then components are woken and set running. `Destroy` merely queues
 * the object with the scene, which later calls `DestroyNow` to finish the components, unlink the
 * object and free the subtree.
 */
#include "engine/scene/SceneObject.h"

#include <algorithm>
#include <stdexcept>

#include "engine/host/Logger.h"
#include "engine/scene/Scene.h"

namespace lantern {

namespace {

/// Takes the first name off `path`.
std::string_view TakeName(std::string_view& path) {
    const std::string_view name = path.substr(0, path.find('/'));
    // The slash goes too: "A/B" leaves "B", while "A" leaves an empty path, since the count is
    // capped at the path's length.
    path.remove_prefix(std::min(name.size() + 1, path.size()));
    return name;
}

}  // namespace

SceneObject& SceneObject::Create(std::string name, SceneObject* parent) {
    SceneObject& object = StartBuilding(std::move(name), parent);
    object.FinishBuilding();
    return object;
}

SceneObject& SceneObject::StartBuilding(std::string name, SceneObject* parent) {
    auto* object = new SceneObject(std::move(name));
    // While this is set the object counts as inactive whatever its parent or `SetActive` says, and
    // so does all below it.
    object->_building = true;
    object->LinkTo(parent ? *parent : Scene::Instance().Root());
    return *object;
}

void SceneObject::FinishBuilding() {
    _building = false;
    RefreshActivity();
}

SceneObject::~SceneObject() {
    // Children are freed without being unlinked, since unlinking would change the list under this
    // loop.
    for (const SceneObject* child : _children) delete child;
}

void SceneObject::Destroy() {
    // The root cannot be destroyed, and a second call does not queue the object again.
    if (_doomed || !_parent) return;
    _doomed = true;
    Scene::Instance().DestroyAtEndOfFrame(*this);
}

bool SceneObject::IsDoomed() const {
    return _doomed || (_parent && _parent->IsDoomed());
}

void SceneObject::DestroyNow() {
    // The hooks run while the whole tree still exists; only afterwards is anything freed.
    for (const Ref<Component>& component : ComponentsInTree()) component->Finish();
    Unlink();
    delete this;
}

void SceneObject::EndWorkInTree() {
    EndOwnedWork();
    for (const auto& component : _components) component->EndOwnedWork();
    for (SceneObject* child : _children) child->EndWorkInTree();
}

std::string SceneObject::Path() const {
    // The root's own name is left out, so an object directly below it has just its name as path.
    return _parent && _parent->_parent ? _parent->Path() + '/' + _name : _name;
}

void SceneObject::SetActive(bool active) {
    _activeSelf = active;
    RefreshActivity();
}

void SceneObject::RefreshActivity() {
    if (!UpdateActivityFlags()) return;
    // A snapshot, because hooks may change the tree. All components get their chance to wake
    // before the first is set running.
    const auto components = ComponentsInTree();
    for (const Ref<Component>& component : components) component->WakeIfDue();
    for (const Ref<Component>& component : components) component->SyncRunning();
}

bool SceneObject::UpdateActivityFlags() {
    const bool active = _activeSelf && !_building && (!_parent || _parent->_activeInHierarchy);
    if (active == _activeInHierarchy) return false;
    // Set before the recursion, because the children read it. Where a child's flag does not
    // change, such as one switched off itself, the walk goes no deeper.
    _activeInHierarchy = active;
    for (SceneObject* child : _children) child->UpdateActivityFlags();
    return true;
}

void SceneObject::SetParent(SceneObject* parent, bool keepWorldPose) {
    SceneObject& target = parent ? *parent : Scene::Instance().Root();
    if (target.IsWithin(*this)) throw std::logic_error("cannot put " + Path() + " below itself");
    // Copied before unlinking, because the matrix depends on the old parent and is recomputed
    // after the move.
    const Affine world = WorldMatrix();
    const Vec2 size = Size();
    Unlink();
    LinkTo(target);
    if (keepWorldPose) RestoreWorldPose(world, size);
    RefreshActivity();
}

void SceneObject::LinkTo(SceneObject& parent) {
    _parent = &parent;
    parent._children.push_back(this);
    ++parent._childrenAdded;
    Invalidate();
}

void SceneObject::Unlink() {
    if (_parent) std::erase(_parent->_children, this);
    _parent = nullptr;
}

bool SceneObject::IsWithin(const SceneObject& ancestor) const {
    return this == &ancestor || (_parent && _parent->IsWithin(ancestor));
}

int SceneObject::SiblingIndex() const {
    if (!_parent) return 0;
    return static_cast<int>(std::ranges::find(_parent->_children, this) - _parent->_children.begin());
}

void SceneObject::SetSiblingIndex(int index) {
    if (!_parent) return;
    auto& siblings = _parent->_children;
    std::erase(siblings, this);
    // The object is already out of the list, so the clamp's upper end is the last place: of three
    // siblings, index 3 becomes 2.
    siblings.insert(siblings.begin() + std::clamp(index, 0, _parent->ChildCount()), this);
}

SceneObject* SceneObject::Find(std::string_view path) {
    if (path.empty()) return this;
    const std::string_view name = TakeName(path);
    if (name == ".") return Find(path);
    if (name == "..") return _parent ? _parent->Find(path) : nullptr;
    for (SceneObject* child : _children) {
        // Siblings may share a name. If the rest of the path fails below one, the next is tried.
        if (SceneObject* found = child->_name == name ? child->Find(path) : nullptr) return found;
    }
    return nullptr;
}

SceneObject* SceneObject::Search(std::string_view path) {
    std::vector<SceneObject*> queue{this};
    // Breadth first, which makes shallower matches win. It goes by index because the queue grows
    // inside the loop.
    for (std::size_t next = 0; next < queue.size(); ++next) {
        SceneObject* object = queue[next];
        if (SceneObject* found = object->Find(path)) return found;
        queue.insert(queue.end(), object->_children.begin(), object->_children.end());
    }
    return nullptr;
}

Component& SceneObject::Attach(std::unique_ptr<Component> component) {
    Component& attached = *_components.emplace_back(std::move(component));
    // The owner has to be set before waking, so that the component can reach its object from its
    // first hook.
    attached._object = this;
    attached.WakeIfDue();
    attached.SyncRunning();
    return attached;
}

std::vector<Ref<Component>> SceneObject::ComponentsInTree() const {
    std::vector<Ref<Component>> components;
    CollectComponents(components);
    return components;
}

void SceneObject::CollectComponents(std::vector<Ref<Component>>& components) const {
    for (const auto& component : _components) {
        // Removed components stay in the list until the end of the frame but no longer take part.
        if (!component->_removed) components.emplace_back(*component);
    }
    for (const SceneObject* child : _children) child->CollectComponents(components);
}

bool SceneObject::SendMessage(std::string_view name, std::string_view argument) {
    bool known = false;
    // By index, because a handler may add a component.
    for (std::size_t i = 0; i < _components.size(); ++i) {
        Component& component = *_components[i];
        // Every remaining component is offered the message, even after one has recognised it.
        if (!component._removed) Guarded([&] { known |= component.OnMessage(name, argument); });
    }
    return known;
}

}  // namespace lantern
