#pragma once

#include "core/pools/ObjectPoolManager.h"
#include "core/pools/PoolManager.h"
#include "core/tables/TemplateService.h"
#include "support/UiTest.h"

namespace lantern {

/// The interface with the tables and the pools of the board's effects, and an object to play them on.
class EffectsTest : public UiTest {
protected:
    EffectsTest() {
        TemplateService::Instance().Init();
        for (const auto& [layout, pool] : kPools) ObjectPoolManager::Instance().InitPool(layout, pool, 1);
    }

    static int Lent() { return PoolManager::Instance().LentCount(); }

    SceneObject& stage = SceneObject::Create("Stage");

private:
    static constexpr std::pair<const char*, const char*> kPools[] = {
        {"efxmatching0", ObjectPoolName::EFX_MATCHING_0_POOL}, {"efxcombo0", ObjectPoolName::EFX_COMBO_0_POOL},
        {"efxcomboani", ObjectPoolName::EFX_COMBO_ANI_POOL},   {"efxcomboscore", ObjectPoolName::EFX_COMBO_SCORE_POOL},
        {"commagic", ObjectPoolName::COM_MAGIC_POOL},          {"efxmagictrail", ObjectPoolName::EFX_MAGIC_TRAIL_POOL},
    };
};

}  // namespace lantern
