#pragma once

#include <map>
#include <string>
#include <vector>

#include "core/DrovSingleton.h"
#include "core/pools/ObjectPoolName.h"
#include "engine/scene/SceneObject.h"

namespace lantern {

/// Makes the pools of tiles, cells and effects, and remembers what it lends, so that leaving the game screen can take
/// everything back at once.
class PoolManager : public DrovSingleton<PoolManager> {
public:
    void Init();

    /// `poolName` is one of `ObjectPoolName`. Null when that pool or its layout is missing.
    SceneObject* GetObjectFromPool(const std::string& poolName, bool autoActive = true);
    /// An object that is not out on loan from here is ignored.
    void ReturnObjectToPool(SceneObject* obj);
    void ReturnAllObjectToPool();

    int LentCount() const;

private:
    std::map<std::string, std::vector<Ref<SceneObject>>> _lent;
};

}  // namespace lantern
