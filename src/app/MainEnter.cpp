/*
 * Brings the game up in two stages. PlaceScene plugs the seams, connects the hooks and places the
 * scene objects, ending with a MainEnter component. The Start of that component runs TotalInit,
 * which sets the locale, the screen and the fonts, initialises the managers and opens the preload
 * panel. Since wiring comes first, a hook emitted while a manager initialises already has its
 * listeners.
 */
#include "app/MainEnter.h"

#include <clocale>

#include "ads/AdManager.h"
#include "app/Wiring.h"
#include "board/flow/LevelManager.h"
#include "board/items/PropManager.h"
#include "board/themes/ThemeManager.h"
#include "core/config/GameConfig.h"
#include "core/config/TestManager.h"
#include "core/database/SqliteService.h"
#include "core/effects/ParticleManager.h"
#include "core/language/LanguageService.h"
#include "core/lifecycle/CoreScene.h"
#include "core/lifecycle/LaunchManager.h"
#include "core/pools/PoolManager.h"
#include "core/sound/SoundUtil.h"
#include "core/tables/TemplateService.h"
#include "engine/host/Application.h"
#include "engine/input/Input.h"
#include "engine/text/Fonts.h"
#include "events/collection/EventCollectionManger.h"
#include "events/profile/UserInfoManager.h"
#include "events/race/HustleManager.h"
#include "events/tasks/TaskManager.h"
#include "screens/launch/PanelPreload.h"
#include "services/analytics/AnalyticService.h"
#include "services/native/MobileService.h"
#include "services/native/PlatformUtil.h"
#include "ui/panels/UIKit.h"

namespace lantern {

void MainEnter::PlaceScene() {
    WireLevelScreens();
    PlaceCoreObjects();
    WireProfileAndRace();
    WireCollectionEvent();
    WireTasksAndRewards();
    WireServices();
    WireAds();
    WireLeague();
    // Created last, because its Start relies on all the wiring above.
    SceneObject::Create("MainEnter").AddComponent<MainEnter>();
}

void MainEnter::TotalInit() {
    // Numbers and dates are written and read the same way everywhere, whatever a library did with the locale.
    std::setlocale(LC_NUMERIC, "C");
    std::setlocale(LC_TIME, "C");
    SoundUtil::ApplyDeviceCompatibility();
    InitGUI();
    PreloadLossRes();
    InitManager();
    // Opened only now, so that the first panel finds the resolution set and the managers
    // initialised.
    UIController::TopController(UIController::ControllerName::Default)
        .PushPanel<PanelPreload>(UILevel::Panel, /*animation=*/false);
    Input::Instance().multiTouchEnabled = true;
}

// The canvas is 1080 by 1920 units, or 1080 by 2160 on a pad, and the last argument picks the side
// that is kept: 0 for the width, 1 for the height. A long phone passes 1080, 1920, 0, so a screen
// of 1080 by 2400 pixels stays 1080 units wide and grows to 2400 high.
void MainEnter::InitGUI() {
    Application::Instance().verticalSync = false;
    Application::Instance().targetFrameRate = 60;
    const GEnum::DeviceType device = PlatformUtil::DeviceType();
    Logger::Info("Device class: {}", static_cast<int>(device));
    // A long phone keeps the width and gains height; every other screen keeps the height and gains width.
    UIKit::Root().SetResolution(1080, device == GEnum::DeviceType::Pad ? 2160 : 1920,
                                device == GEnum::DeviceType::LongPhone ? 0 : 1);
    UIKit::InitPointHolder();
}

void MainEnter::PreloadLossRes() {
    Fonts::Preload("sairacondensed_medium");
    Fonts::Preload("sairacondensed_bold");
}

// The order matters: configuration, tables, language and the database come before the managers of
// play and events. A new step belongs below everything that it uses.
void MainEnter::InitManager() {
    GameConfig::Init();
    TemplateService::Instance().Init();
    LanguageService::Instance().Init();
    SqliteService::Instance().Init();
    MobileService::Instance().Init();
    ThemeManager::Instance().Init();
    AnalyticService::Instance().InitSDK();
    // There is no Init to call here; asking for the instance is the whole step.
    ParticleManager::Instance();
    AdManager::Instance().Init();
    UserInfoManager::Instance().Init();
    PropManager::Instance().Init();
    // A new launch day clears the league's opponents, so the database comes first.
    LaunchManager::Instance().InitDate();
    LaunchManager::Instance().InitVersionInfo();
    TestManager::Instance().ShowLogCheck();
    PoolManager::Instance().Init();
    LevelManager::Instance().Init();
    TaskManager::Instance().Init();
    HustleManager::Instance().Init();
    EventCollectionManger::Instance().Init();
}

}  // namespace lantern
