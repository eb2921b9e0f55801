/*
 * Copies the build switches from the run's settings on construction, so the settings must be
 * assigned before that. Later, `SetShowLog` stores its switch and passes it to the logger at once,
 * while `Awake` disables a console on the same object in a product build.
 */
#include "core/config/TestManager.h"

#include "core/config/Settings.h"
#include "core/console/Log.h"
#include "engine/host/Logger.h"

namespace lantern {

TestManager::TestManager() {
    const Settings& settings = RunInstance<Settings>();
    product = settings.product;
    netProduct = settings.netProduct;
    showLog = settings.showLog;
    showAd = settings.showAd;
    useTestConfig = settings.useTestConfig;
    language = settings.language;
}

void TestManager::Awake() {
    DrovMonoSingleton::Awake();
    if (Log* console = Object().GetComponent<Log>()) console->SetEnabled(!product);
}

void TestManager::SetShowLog(bool show) {
    showLog = show;
    ShowLogCheck();
}

void TestManager::ShowLogCheck() {
    Logger::SetEnabled(showLog);
}

}  // namespace lantern
