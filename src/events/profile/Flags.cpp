/*
 * Chooses flag ids for the player and the opponents, and turns an id into the name of its picture.
 * The choices rest on the flag table; the player's own id is kept in StatusUtil, where InitFlag
 * settles it.
 */
#include "events/profile/Flags.h"

#include <algorithm>

#include "core/config/GameConfig.h"
#include "core/status/StatusUtil.h"
#include "core/tables/TemplateService.h"
#include "core/util/StringUtil.h"
#include "engine/host/Random.h"
#include "services/native/PlatformUtil.h"

namespace lantern {
namespace {

constexpr int kDefault = GameConfig::HustleDefaultFlagIndex;
constexpr int kNotChosen = -1;
constexpr int kLocalWeight = std::clamp(GameConfig::LocalAreaRobotFlagWeight, 0, 100);

const TemplateTable<FlagTemplate>& Table() {
    return TemplateService::Instance().GetFlagTemplate();
}

}  // namespace

int Flags::GetRealLocalFlag() {
    const std::string country = PlatformUtil::GetCurrentCountry();
    for (const FlagTemplate& flag : Table()) {
        if (flag.region == country && flag.enable == 1) return flag.id;
    }
    return kDefault;
}

void Flags::InitFlag() {
    const int id = StatusUtil::HustleFlagId();
    const FlagTemplate* flag = Table().Find(id);
    // Id 0 is left alone: it is neither the unset mark, -1, nor above 0.
    if (id == kNotChosen) {
        StatusUtil::SetHustleFlagId(GetRealLocalFlag());
    } else if (id > 0 && id != kDefault && (!flag || flag->enable == 0)) {
        StatusUtil::SetHustleFlagId(kDefault);
    }
}

int Flags::GetRobotFlag() {
    const FlagTemplate* flag = Table().Find(RowOfRoll(Random::Range(0, Table().Count() + kLocalWeight - 1)));
    if (!flag) return kDefault;
    return flag->id > 0 ? flag->id : GetRealLocalFlag();
}

int Flags::RowOfRoll(int roll) {
    // The low rolls all mean the local flag. With a weight of 3, rolls 0 to 3 give row 0 and roll
    // 4 gives row 2, so row 1 is never picked.
    return roll <= kLocalWeight ? 0 : roll - kLocalWeight + 1;
}

std::vector<FlagTemplate> Flags::Offered() {
    std::vector<FlagTemplate> offered;
    for (const FlagTemplate& flag : Table()) {
        if (flag.enable != 1) continue;
        // After its equals, which so keep the table's order.
        offered.insert(std::ranges::upper_bound(offered, flag.order, {}, &FlagTemplate::order), flag);
    }
    return offered;
}

std::string Flags::SpriteName(int id) {
    const FlagTemplate* flag = Table().Find(id);
    // There are two steps back: the default flag's row, then a fixed picture if the table lacks
    // that too.
    if (!flag) flag = Table().Find(kDefault);
    return "atlas_flag/" + (flag ? StringUtil::ToLower(flag->name) : "imgflagdefault");
}

}  // namespace lantern
