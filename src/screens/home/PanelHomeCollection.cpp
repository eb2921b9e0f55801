// The home screen's button for the collection event, which shows only while one is running.

#include "core/GEvents.h"
#include "events/collection/PanelPopEvent.h"
#include "events/collection/PrizePicture.h"
#include "screens/home/PanelHome.h"

namespace lantern {

namespace {
// Holds the address of the accessor, not the manager itself, so kEvent() fetches the instance at
// each use and nothing is created at start-up.
constexpr auto kEvent = &EventCollectionManger::Instance;
}

void PanelHome::InitEventButton() {
    WireWhileIdle(BtnEvent, &PanelHome::OnEventClick);
    Listen<EventStateChange>([this](const EventStateChange& change) { EventStateChangeLis(change.State); });
    kEvent().RefreshEventTimer();
    // The listener above hears only of changes, so the present state is applied once by hand.
    EventStateChangeLis(kEvent().GetEventState());
}

void PanelHome::EventStateChangeLis(EventState state) {
    const bool running = EventCollectionManger::IsRunning(state);
    BtnEvent->Object().SetActive(running);
    if (running) ShowPrize(*ImgEvent, PictureOf(kEvent().GetCurEvSkinData()));
}

void PanelHome::OnEventClick() {
    // The state is asked for again, since the button's visibility dates from the last state
    // change.
    if (EventCollectionManger::IsRunning(kEvent().GetEventState())) PushPanel<PanelPopEvent>();
}

}  // namespace lantern
