#pragma once

#include <map>
#include <string>
#include <string_view>

#include "core/DrovMonoSingleton.h"
#include "core/pools/Pool.h"

namespace lantern {

/// Keeps one pool for each name, with the free objects below its own scene object.
class ObjectPoolManager : public DrovMonoSingleton<ObjectPoolManager> {
public:
    static ObjectPoolManager& Instance() { return FindOrPlace("ObjectPoolManager"); }

    /// Does nothing when there is a pool of that name already.
    void InitPool(std::string_view layout, const std::string& poolName, int size,
                  PoolInflationType type = PoolInflationType::INCREMENT);
    /// Null for a name without a pool, and for a pool without a layout. Pools grow by themselves.
    SceneObject* GetObjectFromPool(const std::string& poolName, bool autoActive = true, int autoCreate = 0);
    /// An object that is not from a pool is ignored.
    void ReturnObjectToPool(SceneObject* go);

    Pool* FindPool(const std::string& poolName);

private:
    std::map<std::string, Pool> _poolDict;
};

}  // namespace lantern
