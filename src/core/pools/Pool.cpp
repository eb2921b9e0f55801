/*
 * Clones one layout and keeps the free copies on a stack, switched off below a root object.
 * Lending takes from the back of the stack and returning puts back there, so the original at the
 * front stays as the source for clones. `isPooled` changes with each move and tells a lent object
 * from a free one.
 */
#include "core/pools/Pool.h"

#include <algorithm>

#include "engine/host/Logger.h"
#include "engine/resources/Layout.h"

namespace lantern {

LANTERN_COMPONENT(PoolObject);

Pool::Pool(std::string poolName, std::string_view layout, SceneObject& rootParent, int initialCount,
           PoolInflationType inflationType)
    : _poolName(std::move(poolName)), _inflationType(inflationType) {
    _rootObj = SceneObject::Create(_poolName + "Pool", &rootParent);
    // The original must never wake: every copy would inherit the first pose of a clip that plays on enable.
    _rootObj->SetActive(false);
    SceneObject* original = Instantiate(layout, _rootObj);
    if (!original) return;
    // Switches the original itself off, so that it stays asleep when the root is activated next.
    Adopt(*original);
    _rootObj->SetActive(true);
    // At least one clone joins the original. An `initialCount` of 6 makes seven objects, six of
    // them to lend.
    Populate(std::max(initialCount, 1));
}

SceneObject* Pool::NextAvailableObject(bool autoActive) {
    // Objects destroyed from outside must go first, or they would be counted as free and might be
    // lent or cloned.
    std::erase_if(_availableObjStack,
                  [](const Ref<PoolObject>& object) { return !object || object->Object().IsDoomed(); });
    if (_availableObjStack.empty()) return nullptr;
    // Grows while one object is left, so that one remains after the loan. With 5 in use and 1
    // free, `DOUBLE` adds 6 and `INCREMENT` adds 1.
    if (FreeCount() < 2) {
        Populate(_inflationType == PoolInflationType::DOUBLE ? std::max(_objectsInUse, 0) + FreeCount() : 1);
    }
    PoolObject& object = *_availableObjStack.back();
    _availableObjStack.pop_back();
    ++_objectsInUse;
    object.isPooled = false;
    if (autoActive) object.Object().SetActive(true);
    return &object.Object();
}

void Pool::ReturnObjectToPool(PoolObject& object) {
    if (object.poolName != _poolName) {
        Logger::Info("ObjPoolManager:Trying to add object to incorrect pool {0} {1}", object.poolName, _poolName);
    } else if (!object.isPooled) {
        --_objectsInUse;
        Put(object);
    }
}

void Pool::Populate(int count) {
    // Needs at least one free object to clone; both callers see to that.
    for (; count > 0; --count) Adopt(_availableObjStack.back()->Object().Clone());
}

void Pool::Adopt(SceneObject& object) {
    PoolObject& mark = object.GetOrAddComponent<PoolObject>();
    mark.poolName = _poolName;
    Put(mark);
}

void Pool::Put(PoolObject& mark) {
    // Marked first, because being switched off may make the object return itself.
    mark.isPooled = true;
    SceneObject& object = mark.Object();
    object.SetActive(false);
    object.EndWorkInTree();
    object.SetName(_poolName);
    object.SetParent(_rootObj);
    _availableObjStack.emplace_back(mark);
}

}  // namespace lantern
