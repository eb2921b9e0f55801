/*
 * Supplies samples of the collection event's panels, each preceded by the event state it is to
 * show. The state lives in singletons and stored status rather than in the panel data, so the data
 * makers first start an event, age it and place the player, and only then return a small data
 * object. Each maker overwrites what the one before it left behind.
 */
#include "board/items/MagicManager.h"
#include "core/config/GameConfig.h"
#include "core/status/StatusUtil.h"
#include "core/timers/ActivityTimerManager.h"
#include "core/util/StringUtil.h"
#include "drive/PanelSamples.h"
#include "engine/host/Clock.h"
#include "engine/resources/Resources.h"
#include "events/collection/EventCollectionManger.h"
#include "events/collection/PanelPopEvent.h"
#include "events/collection/PanelPopEventEnd.h"
#include "events/collection/PanelPopEventIntroduction.h"
#include "events/collection/PanelPopNewEvent.h"

namespace lantern {
namespace {

using EnterType = GEnum::EnterType;
// Points to the accessor, not to the instance, so initialising this constant creates no manager;
// each `kEvent()` asks for it anew.
constexpr auto kEvent = &EventCollectionManger::Instance;
constexpr int kKoiWeek = 2;

/// Starts an event, with its prize, as the dormant manager never does by itself.
void StartEvent() {
    StatusUtil::SetCurEventIdx(kKoiWeek);
    ActivityTimerManager::Instance().StartTimer(GameConfig::EventTimerName);
    const int skinId = EventCollectionManger::SkinIdOf(kKoiWeek);
    const std::string picture = StringUtil::Format(EventCollectionManger::MahjongSkinBigFormat, skinId);
    kEvent().curBigCacheEvSkinData = EvSkinData{skinId, Resources::LoadSprite(picture)};
}

/// The score that just reaches that rank, or a better one when robots tie there.
int ScoreFor(int rank) {
    // Ranks count from 1, so rank 1 reads entry 0, and the list must have at least `rank` entries.
    return kEvent().GetAllPlayer().at(rank - 1)->Score;
}

/// An event that many days old, with the player at about that rank.
void RunEvent(double days, int rank) {
    StartEvent();
    // Fractions count: 3.8 days puts the start 3 days, 19 hours and 12 minutes before now.
    const DateTime start = Clock::Now().AddDays(-days);
    kEvent().CheatSetEventStartDate(start);
    // The show time stands at the event's start while the robots' scores are updated, and moves to
    // now only afterwards.
    StatusUtil::SetEventPanelShowTime(start);
    kEvent().UpdateRobotsScore(/*isLevelComplete=*/false, /*refreshRank=*/true);
    StatusUtil::SetEventPanelShowTime(Clock::Now());
    // Reads the list after the robots have their new scores; an earlier reading would give a score
    // that no longer matches the rank. The player's own rank is refreshed last, from the score set
    // here.
    kEvent().CheatSetEventScore(ScoreFor(rank));
    kEvent().UpdateRankIdx();
}

PanelSample Board(std::string_view variant, double days, int rank, EventState state) {
    const auto makeData = [=] {
        RunEvent(days, rank);
        return PanelPopEventData{.State = state};
    };
    return Sample<PanelPopEvent>(makeData, variant, UILevel::Panel);
}

PanelSample Climb(std::string_view variant, int from, int to) {
    const auto makeData = [=] {
        RunEvent(3.8, from);
        StatusUtil::SetSelfPlayerScore(ScoreFor(to));
        // The count is the gap between the target score and the one the manager reports for the
        // player: 900 against 400 gives 500.
        MagicManager::Instance().SetMagicCount(ScoreFor(to) - kEvent().SelfInfo().Score);
        return PanelPopEventData{.PanelType = EnterType::Complete, .State = EventState::Open};
    };
    return Sample<PanelPopEvent>(makeData, variant);
}

PanelSample Result(std::string_view variant, int rank) {
    const auto makeData = [=] {
        RunEvent(7, rank);
        // Asks the manager after RunEvent, so the outcome follows from the standing just made, not
        // from `rank` directly.
        return PanelPopEventEndData{.IsWin = kEvent().IsTopTen()};
    };
    return Sample<PanelPopEventEnd>(makeData, variant);
}

template <class T>
PanelSample OfNewEvent() {
    return Sample<T>([] {
        StartEvent();
        return typename T::Data{};
    });
}

// The "empty" sample skips RunEvent and takes the event as it finds it.
const PanelSamples kSamples{
    Board({}, 3.8, 10, EventState::Open),
    Board("over", 7, 2, EventState::WaitClose),
    Climb("climb", 24, 7),
    Climb("lead", 100, 1),
    Sample<PanelPopEvent>([] { return PanelPopEventData{.PanelType = EnterType::Complete}; }, "empty"),
    Result({}, 1),
    Result("lost", 24),
    OfNewEvent<PanelPopEventIntroduction>(),
    OfNewEvent<PanelPopNewEvent>(),
};

}  // namespace
}  // namespace lantern
