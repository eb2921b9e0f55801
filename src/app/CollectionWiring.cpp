#include "app/Wiring.h"
#include "board/flow/LevelHooks.h"
#include "events/collection/EventCollectionManger.h"
#include "services/PlayerFacts.h"

namespace lantern {
namespace {

constexpr auto kEvent = &EventCollectionManger::Instance;

std::optional<PlayerFacts::Standing> PlayerStanding() {
    if (!EventCollectionManger::IsRunning(kEvent().GetEventState())) return std::nullopt;
    return PlayerFacts::Standing{kEvent().SelfInfo().RankIdx, kEvent().GetEventTimeLeft()};
}

}  // namespace

void WireCollectionEvent() {
    LevelHooks::Instance().LevelWon.Add(Owner::Run(), [](int magicTiles) { kEvent().GameComplete(magicTiles); });
    LevelHooks::Instance().CollectionRank = [] { return kEvent().GetSelfRankIdx(); };
    PlayerFacts::Instance().collection = PlayerStanding;
}

}  // namespace lantern
