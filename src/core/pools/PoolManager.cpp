/*
 * Creates the pools from two tables and stands between the game and `ObjectPoolManager` to keep a
 * list of loans. Each object lent is noted under its pool's name and struck off when it comes
 * back, one by one or all together. Objects must therefore be borrowed and returned through this
 * class, or the list will not know them.
 */
#include "core/pools/PoolManager.h"

#include <span>
#include <utility>

#include "core/pools/ObjectPoolManager.h"
#include "core/status/StatusUtil.h"

namespace lantern {
namespace {

// One row for `InitPool`. `size` is the number of copies to lend at first; the pool adds one more
// that it keeps for cloning.
struct PoolPlan {
    const char* name;
    const char* layout;
    int size;
};

// No row names a way to grow, so these pools use the default and grow by one object at a time.
constexpr PoolPlan kPools[] = {
    {ObjectPoolName::CELL_TILE_POOL, "celltile", 6},
    {ObjectPoolName::EFX_MATCHING_0_POOL, "efxmatching0", 1},
    {ObjectPoolName::EFX_MATCHING_MAGIC_POOL, "efxmatchingmagic", 1},
    {ObjectPoolName::EFX_COMBO_0_POOL, "efxcombo0", 1},
    {ObjectPoolName::EFX_COMBO_1_POOL, "efxcombo1", 1},
    {ObjectPoolName::EFX_COMBO_2_POOL, "efxcombo2", 1},
    {ObjectPoolName::EFX_COMBO_3_POOL, "efxcombo3", 1},
    {ObjectPoolName::EFX_COMBO_ANI_POOL, "efxcomboani", 2},
    {ObjectPoolName::EFX_COMBO_SCORE_POOL, "efxcomboscore", 2},
    {ObjectPoolName::CELL_TILE_SHADOW_POOL, "celltileshadow", 10},
    {ObjectPoolName::EFX_HINT_POOL, "efxhint", 2},
    {ObjectPoolName::EFX_SHUFFLE_POOL, "efxshuffle", 1},
    {ObjectPoolName::CELL_FLAG_POOL, "cellflag", 4},
    {ObjectPoolName::CELL_FRONT_THEME_POOL, "cellfronttheme", 1},
    {ObjectPoolName::CELL_BG_THEME_POOL, "cellbgtheme", 1},
    {ObjectPoolName::COM_MAGIC_POOL, "commagic", 2},
    {ObjectPoolName::EFX_MAGIC_TRAIL_POOL, "efxmagictrail", 1},
    {ObjectPoolName::COM_OPERAT_TOAST_POOL, "comoperattoast", 1},
};

constexpr PoolPlan kTutorialPools[] = {
    {ObjectPoolName::CELL_TUTORIAL_TOAST_POOL, "tutorialtoast", 1},
    {ObjectPoolName::CELL_TUTORIAL_HAND_POOL, "tutorialhand", 1},
};

void MakePools(std::span<const PoolPlan> plans) {
    for (const PoolPlan& plan : plans) ObjectPoolManager::Instance().InitPool(plan.layout, plan.name, plan.size);
}

/// Panels return their objects while the scene is taken down too, when the pools may be gone.
void GiveBack(SceneObject* object) {
    // `Find` instead of `Instance`, which would place a new manager in a scene that is being taken
    // down.
    if (ObjectPoolManager* pools = ObjectPoolManager::Find()) pools->ReturnObjectToPool(object);
}

}  // namespace

void PoolManager::Init() {
    MakePools(kPools);
    // Decided once, at `Init`: for a player who has finished the tutorial, asking for its toast or
    // hand gives null.
    if (!StatusUtil::IsCompleteTutorial()) MakePools(kTutorialPools);
}

SceneObject* PoolManager::GetObjectFromPool(const std::string& poolName, bool autoActive) {
    SceneObject* object = ObjectPoolManager::Instance().GetObjectFromPool(poolName, autoActive);
    // A null is not noted, so `LentCount` counts only loans that were made.
    if (object) _lent[poolName].emplace_back(object);
    return object;
}

void PoolManager::ReturnObjectToPool(SceneObject* obj) {
    for (auto& [poolName, objects] : _lent) {
        // The loan is struck off before the object goes back, and the loop ends at once. A second
        // return of the same object finds no entry and does nothing.
        if (std::erase(objects, obj) > 0) return GiveBack(obj);
    }
}

void PoolManager::ReturnAllObjectToPool() {
    // Empties the list before the first object goes back. Switching an object off may make it
    // return itself, and that call then finds no loan and cannot change the vectors being walked.
    for (const auto& [poolName, objects] : std::exchange(_lent, {})) {
        for (const Ref<SceneObject>& object : objects) GiveBack(object);
    }
}

int PoolManager::LentCount() const {
    size_t count = 0;
    for (const auto& [poolName, objects] : _lent) count += objects.size();
    return static_cast<int>(count);
}

}  // namespace lantern
