/*
 * Takes ad units from load to display and posts the outcome of each load and showing to the
 * mailbox. `Load` marks a unit as loading and `FinishLoad` settles it a frame later; `Show` then
 * opens a full-screen card or names the wanted banner. The paths meet in the state kept in
 * `_units`, where an entry is never removed. `_covering` lets one card up at a time, and
 * `RefreshBanner` derives the banner's visibility from the wanted unit.
 */
#include "desktop/ads/HouseAdUnits.h"

#include <array>

#include "ads/bridge/Messages.h"
#include "desktop/ads/HouseCard.h"
#include "engine/motion/Timer.h"
#include "services/native/PlatformUtil.h"
#include "ui/panels/UIKit.h"

namespace lantern {
namespace {

// Counted in real time, because an open card sets the game's time scale to zero.
constexpr double kReloadSeconds = 5;

SceneObject* PlaceBanner() {
    SceneObject* banner = Instantiate("housebanner", &UIKit::Root().Object());
    if (!banner) return nullptr;
    UIKit::SetSortingOrder(*banner, SortingBase(UILevel::LocalBanner));
    banner->SetHeight(PlatformUtil::AdaptHeight().BannerAreaHeight);
    return banner;
}

}  // namespace

// The first call for an id fixes its format: `try_emplace` leaves an existing unit as it is,
// whatever `format` says later.
HouseAdUnits::Unit& HouseAdUnits::UnitOf(AdFormat format, Id id) {
    return _units.try_emplace(id, Unit{format}).first->second;
}

void HouseAdUnits::Load(AdFormat format, Id id) {
    UnitOf(format, id).state = State::Loading;
    // The capture copies the string, although `Id` is a reference, so the caller's string need not
    // live until the next frame.
    OnNextFrame(this, [this, id] { FinishLoad(id); });
}

void HouseAdUnits::FinishLoad(Id id) {
    Unit& unit = _units.at(id);
    // `Destroy` may have run since `Load`. The game still gets an answer to its load, and the unit
    // stays empty.
    if (unit.state == State::Empty) {
        return _mailbox.Post(unit.format, "LoadFailed", id, {{Messages::CallbackPropsError, "The unit was destroyed"}});
    }
    // Checked before `_failingLoads`, so an MRec load does not use up a requested failure.
    if (unit.format == AdFormat::MRec) return FailLoad(id, "No house card has this size");
    // `erase` returns how many entries it removed, so the test also spends the request: one load
    // fails and the next succeeds. Two requests made before a load still fail just one, since this
    // is a set.
    if (_failingLoads.erase(unit.format)) return FailLoad(id, "No fill");
    unit.state = State::Ready;
    _mailbox.Post(unit.format, "Loaded", id);
    // The banner may have been asked for while this unit was still loading.
    RefreshBanner();
}

void HouseAdUnits::FailLoad(Id id, const char* error) {
    Unit& unit = _units.at(id);
    unit.state = State::Failed;
    _mailbox.Post(unit.format, "LoadFailed", id, {{Messages::CallbackPropsError, error}});
    if (!unit.reloadAfterFailed) return;
    // The state is looked at again when the time is up: a unit that has since been loaded or
    // destroyed is no longer failed and is left alone.
    AfterRealTime(this, kReloadSeconds, [this, id] {
        if (_units.at(id).state == State::Failed) Load(_units.at(id).format, id);
    });
}

bool HouseAdUnits::IsReady(Id id) const {
    return _units.contains(id) && _units.at(id).state == State::Ready;
}

void HouseAdUnits::Show(AdFormat format, Id id) {
    UnitOf(format, id);
    if (format == AdFormat::Banner) {
        _wantedBanner = id;
        RefreshBanner();
    } else if (format != AdFormat::MRec) {
        ShowCard(format, id);
    }
}

// Not a pure question: a requested display failure is spent here and marks the unit as failed. It
// comes last, so that only an ad that would have been shown uses it up. A call for a unit that is
// not ready leaves the request waiting.
const char* HouseAdUnits::ObstacleToShowing(Id id) {
    if (!IsReady(id)) return "The ad is not ready";
    if (_covering) return "Another ad is on the screen";
    if (!_failingDisplays.erase(_units.at(id).format)) return nullptr;
    _units.at(id).state = State::Failed;
    return "The ad could not be displayed";
}

void HouseAdUnits::ShowCard(AdFormat format, Id id) {
    const char* obstacle = ObstacleToShowing(id);
    HouseCard* card = obstacle ? nullptr : OpenCard(format, id);
    if (!card) {
        const char* error = obstacle ? obstacle : "The card's layout is missing";
        return _mailbox.Post(format, "DisplayFailed", id, {{Messages::CallbackPropsError, error}});
    }
    _units.at(id).state = State::Showing;
    _covering = format;
    card->ShowTip(_cardsShown++);
    card->Closed.Add(this, [this, format, id] {
        _covering.reset();
        // The game may have loaded or destroyed the unit while its card was up. Only one still
        // showing becomes empty, or a fresh load would be lost.
        if (_units.at(id).state == State::Showing) _units.at(id).state = State::Empty;
        _mailbox.Post(format, "Closed", id);
    });
    _mailbox.Post(format, "Opened", id);
    _mailbox.Post(format, "Displayed", id);
}

// Returns null when the layout cannot be opened, which `ShowCard` reports as a failed display.
HouseCard* HouseAdUnits::OpenCard(AdFormat format, Id id) {
    if (format != AdFormat::RewardedVideo) return AdOverlay::Open<HouseCard>("houseinterstitial");
    auto* card = AdOverlay::Open<RewardedHouseCard>("houserewarded");
    if (!card) return nullptr;
    card->Earned.Add(this, [this, format, id] {
        _mailbox.Post(format, "Rewarded", id,
                      {{Messages::CallbackPropsRewardLabel, "reward"}, {Messages::CallbackPropsRewardAmount, 1}});
    });
    return card;
}

void HouseAdUnits::Hide(Id id) {
    if (_wantedBanner != id) return;
    _wantedBanner.reset();
    RefreshBanner();
}

// The entry stays in the map, because a pending `FinishLoad` or reload timer still looks it up
// with `at`, which throws for an unknown id.
void HouseAdUnits::Destroy(Id id) {
    Hide(id);
    if (_units.contains(id)) _units.at(id).state = State::Empty;
}

void HouseAdUnits::RefreshBanner() {
    // One that is up stays up while its unit loads again.
    const bool visible = _wantedBanner && (IsReady(*_wantedBanner) || IsBannerVisible());
    // Made once, when first needed, and from then on only switched on and off.
    if (visible && !_banner) _banner = PlaceBanner();
    if (_banner) _banner->SetActive(visible);
}

void HouseAdUnits::SetReloadAfterFailed(AdFormat format, Id id, bool reload) {
    UnitOf(format, id).reloadAfterFailed = reload;
}

std::optional<AdFormat> HouseAdUnits::Covering() const {
    return _covering;
}

bool HouseAdUnits::IsBannerVisible() const {
    return _banner && _banner->ActiveSelf();
}

// Units that are loading or showing keep their state. A banner on the screen stays up too, since
// `RefreshBanner` counts a visible one as reason enough.
bool HouseAdUnits::Expire(AdFormat format) {
    bool any = false;
    for (auto& [id, unit] : _units) {
        if (unit.format != format || unit.state != State::Ready) continue;
        unit.state = State::Expired;
        any = true;
    }
    return any;
}

std::string HouseAdUnits::Describe() const {
    // In the order of `State`, whose value is the index. A new state needs its name here at the
    // same place.
    constexpr std::array kStateNames{"empty", "loading", "ready", "showing", "failed", "expired"};
    std::string lines;
    for (const auto& [id, unit] : _units) {
        const bool onScreen = _wantedBanner == id && IsBannerVisible();
        lines += fmt::format("{} \"{}\": {}{}\n", WireName(unit.format), id,
                             kStateNames.at(static_cast<size_t>(unit.state)), onScreen ? ", on screen" : "");
    }
    return lines;
}

}  // namespace lantern
