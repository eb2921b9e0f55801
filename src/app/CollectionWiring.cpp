/*
 * Joins the collection event to the game through hooks: a won level hands its magic tiles to the
 * event, while rank, standing and hand-over panel are fetched when asked for. The event itself is
 * looked up at each use, so nothing here holds on to it.
 */
#include "app/Wiring.h"
#include "board/flow/LevelHooks.h"
#include "events/CollectionHandOver.h"
#include "events/collection/EventCollectionManger.h"
#include "events/collection/PanelPopEvent.h"
#include "services/PlayerFacts.h"

namespace lantern {
namespace {

// A pointer to the accessor, so `kEvent()` fetches the instance at the moment of use.
constexpr auto kEvent = &EventCollectionManger::Instance;

bool IsEventRunning() {
    return EventCollectionManger::IsRunning(kEvent().GetEventState());
}

class EventRanking final : public CollectionHandOver {
public:
    bool IsRunning() const override { return IsEventRunning(); }
    void Push(Action onNext) override {
        UIController::TopController().PushPanel<PanelPopEvent>(
            UILevel::PopUI, /*animation=*/false,
            {.PanelType = GEnum::EnterType::Complete, .OnNextClickCallback = std::move(onNext)});
    }
};

// An event that is not running gives no standing, rather than a leftover rank and time.
std::optional<PlayerFacts::Standing> PlayerStanding() {
    if (!IsEventRunning()) return std::nullopt;
    return PlayerFacts::Standing{kEvent().SelfInfo().RankIdx, kEvent().GetEventTimeLeft()};
}

}  // namespace

void WireCollectionEvent() {
    LevelHooks::Instance().LevelWon.Add(Owner::Run(), [](int magicTiles) { kEvent().GameComplete(magicTiles); });
    LevelHooks::Instance().CollectionRank = [] { return kEvent().GetSelfRankIdx(); };
    PlayerFacts::Instance().collection = PlayerStanding;
    Seam<CollectionHandOver>::Plug<EventRanking>();
}

}  // namespace lantern
