#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/SceneObject.h"

namespace lantern {

/// Marks an object as belonging to a pool.
class PoolObject : public Component {
public:
    std::string poolName;
    /// It is in its pool, not lent.
    bool isPooled = false;
};

/// How a pool grows when it runs out: by one object, or by as many as it has.
enum class PoolInflationType { INCREMENT, DOUBLE };

/// The copies of one layout. It never shrinks. The first copy is never lent, so there is always one to clone.
class Pool {
public:
    /// A pool whose layout is missing stays empty and lends nothing.
    Pool(std::string poolName, std::string_view layout, SceneObject& rootParent, int initialCount,
         PoolInflationType inflationType);

    SceneObject* NextAvailableObject(bool autoActive);
    /// Ends the object's tweens, tasks and subscriptions. Returning it twice does no harm.
    void ReturnObjectToPool(PoolObject& object);

    int ObjectsInUse() const { return _objectsInUse; }
    int FreeCount() const { return static_cast<int>(_availableObjStack.size()); }

private:
    void Populate(int count);
    void Adopt(SceneObject& object);
    void Put(PoolObject& object);

    std::string _poolName;
    PoolInflationType _inflationType;
    Ref<SceneObject> _rootObj;
    std::vector<Ref<PoolObject>> _availableObjStack;
    int _objectsInUse = 0;
};

}  // namespace lantern
