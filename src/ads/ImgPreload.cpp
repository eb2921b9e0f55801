/*
 * Keeps `OpenadShowing` set from its start until shortly after its destruction, and animates the
 * loading text in between. The close event leads through `Close` to `OnDestroy`, which hands the
 * banner back.
 */
#include "ads/ImgPreload.h"

#include "ads/AdManager.h"
#include "core/GEvents.h"
#include "core/lifecycle/MonoService.h"
#include "engine/host/Bus.h"
#include "engine/host/Clock.h"
#include "engine/motion/Timer.h"

namespace lantern {

LANTERN_COMPONENT(ImgPreload);

void ImgPreload::Start() {
    Bus::Register<GEvent_Ad_Close_OpenAd_ImgPreload>(this, [this] { Close(); });
    RefreshText();
    AdManager::Instance().OpenadShowing = true;
}

void ImgPreload::Update() {
    _loadingDotTimer += Clock::DeltaTime();
    // A long frame loses no time. At 1.2 seconds there are 2 steps and 0.2 stays in the timer; a
    // count of 3 then becomes (3 + 2) % 4 = 1 dot.
    const int steps = static_cast<int>(_loadingDotTimer / LoadingDotInterval);
    if (steps == 0) return;
    _loadingDotTimer -= static_cast<float>(steps) * LoadingDotInterval;
    _loadingDotCount = (_loadingDotCount + steps) % (MaxLoadingDotCount + 1);
    RefreshText();
}

void ImgPreload::RefreshText() {
    TextVersion->LocalizationText(StrLoading + std::string(_loadingDotCount, '.'));
}

void ImgPreload::Close() {
    Bus::UnRegister<GEvent_Ad_Close_OpenAd_ImgPreload>(this);
    Hide();
    Object().Destroy();
}

void ImgPreload::OnDestroy() {
    const MonoService* lastingOwner = MonoService::Find();
    if (!lastingOwner) return;
    // The timer belongs to `MonoService` because this component is going away.
    After(lastingOwner, 1, [] {
        AdManager::Instance().OpenadShowing = false;
        AdManager::Instance().ShowBanner();
    });
}

}  // namespace lantern
