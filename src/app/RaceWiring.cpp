/*
 * Passes level and theme events on to the player's profile and to the race, and lends the race's
 * sprite to whoever asks the TrophyPicture seam. The listeners are registered under Owner::Run and
 * capture nothing; each looks its manager up when it fires.
 */
#include "app/Wiring.h"
#include "board/flow/LevelHooks.h"
#include "board/items/RewardSeams.h"
#include "board/themes/ThemeManager.h"
#include "events/profile/UserInfoManager.h"
#include "events/race/HustleManager.h"

namespace lantern {
namespace {

class RaceMedal final : public TrophyPicture {
public:
    SpriteRef GetSprite() override { return HustleManager::HustleSprite(); }
};

void WireProfile() {
    // Holds the accessor function, not the object. Being a constant, it can be used in the lambdas
    // below without a capture.
    constexpr auto profile = &UserInfoManager::Instance;
    LevelHooks::Instance().AttemptStarted.Add(Owner::Run(), [] { profile().AddLtLvCount(); });
    LevelHooks::Instance().HighestLevelSet.Add(Owner::Run(), [](int level) { profile().SetMaxLv(level); });
    ThemeManager::Instance().BgChosen.Add(Owner::Run(), [](int index) { profile().UpdateBgChoose(index); });
    ThemeManager::Instance().TileValueChosen.Add(Owner::Run(),
                                                 [](int index) { profile().UpdateTileValueChoose(index); });
}

void WireRace() {
    // GameManager emits this before LevelManager records the level as complete, so the race is
    // refreshed ahead of that.
    LevelHooks::Instance().LevelWinning.Add(Owner::Run(), [] {
        if (HustleManager::Instance().IsInHustle()) HustleManager::Instance().RefreshHustle(/*playerComplete=*/false);
    });
    Seam<TrophyPicture>::Plug<RaceMedal>();
}

}  // namespace

void WireProfileAndRace() {
    WireProfile();
    WireRace();
}

}  // namespace lantern
