/*
 * Two panels lead into the race by the same steps: lock the buttons, run the matching show, play
 * the door clip, and let that clip's event replace the panel with the board. Those steps live in
 * two shared functions, so each panel only wires its buttons and chooses the board's data.
 * PanelPopHustleStart also switches between start and countdown content, and sends an event after
 * pushing the board.
 */
#include "events/race/RaceGates.h"

#include "core/GEvents.h"
#include "core/sound/SoundUtil.h"
#include "core/util/TimeTool.h"
#include "events/Exits.h"
#include "events/race/HustleManager.h"
#include "events/race/PanelPopHustle.h"

namespace lantern {

LANTERN_COMPONENT(PanelPopHustleStart);
LANTERN_COMPONENT(PanelPopRace);

namespace {

constexpr const char* kDoorClip = "Ani_Race_OpenDoor";
constexpr const char* kDoorsOpened = "OnOpenDoorAniComplete";

void StartBehindDoors(auto& gate) {
    // Blocking input is not enough: a second finger may be resting on a button already.
    gate.BtnStart->interactable = gate.BtnBack->interactable = false;
    gate.SetPointEnable(false);
    // The callback holds the panel by reference, so the panel must stay alive until the matching
    // show is over.
    gate.RTHustleMatchingToast->StartRace([&gate] { gate.Animation->Play(kDoorClip); });
}

void ReplaceWithBoard(UIPanel& gate, PanelPopHustleData data) {
    // Released first, because the board blocks input for its own opening.
    gate.SetPointEnable(true);
    // Pushed before the gate closes, because the controller is reached through the gate.
    gate.Controller()->PushPanel<PanelPopHustle>(UILevel::Panel, /*animation=*/false, std::move(data));
    gate.CloseSelf(false);
}

}  // namespace

void PanelPopHustleStart::OnOpen() {
    Wire(BtnBack, [this] {
        // Locks both buttons, so that a second tap cannot start the race while the panel is
        // leaving for home.
        BtnStart->interactable = BtnBack->interactable = false;
        Exits::GoHome(*this, BackHomeWay::HustleStart);
    });
    Wire(BtnStart, [this] { StartBehindDoors(*this); });
    RegisterAnimation("OnPlayOpenSound", [] { SoundUtil::PlaySound(GSoundKey::Eff_rank_race_open); });
    RegisterAnimation(kDoorsOpened, [this] { OnOpenDoorAniComplete(); });
    // Has to be set before the refresh, which may cancel it straight away.
    _countdown = EveryRealTime(this, 1, [this] { RefreshContent(); });
    RefreshContent();
}

void PanelPopHustleStart::RefreshContent() {
    const bool over = HustleManager::Instance().GetHustleState() == HustleState::Complete;
    RTStartContent->SetActive(!over);
    RTEndContent->SetActive(over);
    // The start content shows no time, so the first refresh that finds the race not complete ends
    // the ticking.
    if (!over) return _countdown.Cancel();
    const auto seconds = static_cast<std::uint32_t>(HustleManager::TimeToNextRace().TotalSeconds());
    TextRaceOverCountDown->LocalizationText(TimeTool::FormatHourMinuteSecond(seconds));
}

void PanelPopHustleStart::OnOpenDoorAniComplete() {
    ReplaceWithBoard(*this, {.hideBtnBack = false});
    // The panel has already been told to close, so nothing from here on should rely on its
    // members.
    Bus::Send<GEvent_HustleAni_Play>();
}

void PanelPopHustleStart::CheckLayout() const {
    UIPanel::CheckLayout();
    // The doors-opened event is what brings up the board: a clip without it would leave the player
    // at the gate with input blocked.
    Animation->RequireClip(kDoorClip, {"OnPlayOpenSound", kDoorsOpened});
}

void PanelPopRace::OnOpen() {
    Wire(BtnBack, [this] { CloseSelf(); });
    Wire(BtnStart, [this] { StartBehindDoors(*this); });
    RegisterAnimation(kDoorsOpened, [this] { ReplaceWithBoard(*this, {}); });
}

void PanelPopRace::CheckLayout() const {
    UIPanel::CheckLayout();
    Animation->RequireClip(kDoorClip, {kDoorsOpened});
}

}  // namespace lantern
