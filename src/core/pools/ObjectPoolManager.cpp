/*
 * Finds the pool for a name or for a returned object and leaves the lending itself to `Pool`.
 */
#include "core/pools/ObjectPoolManager.h"

namespace lantern {

void ObjectPoolManager::InitPool(std::string_view layout, const std::string& poolName, int size,
                                 PoolInflationType type) {
    // Builds the pool in place, and only for a new name, so a repeated call creates no second root
    // object or copies.
    _poolDict.try_emplace(poolName, poolName, layout, Object(), size, type);
}

SceneObject* ObjectPoolManager::GetObjectFromPool(const std::string& poolName, bool autoActive, int /*autoCreate*/) {
    Pool* pool = FindPool(poolName);
    return pool ? pool->NextAvailableObject(autoActive) : nullptr;
}

void ObjectPoolManager::ReturnObjectToPool(SceneObject* go) {
    // The mark carries the name of its pool, so the caller need not give it.
    PoolObject* mark = go ? go->GetComponent<PoolObject>() : nullptr;
    if (Pool* pool = mark ? FindPool(mark->poolName) : nullptr) pool->ReturnObjectToPool(*mark);
}

Pool* ObjectPoolManager::FindPool(const std::string& poolName) {
    const auto found = _poolDict.find(poolName);
    return found == _poolDict.end() ? nullptr : &found->second;
}

}  // namespace lantern
