#pragma once

#include <map>
#include <string>

#include <gmock/gmock.h>

#include "core/config/GameConfig.h"
#include "core/config/Settings.h"
#include "core/config/TestManager.h"
#include "core/lifecycle/CoreScene.h"
#include "core/util/FileUtil.h"
#include "engine/host/Clock.h"
#include "support/EngineTest.h"
#include "support/LogRecorder.h"

namespace lantern {

/// An engine with the core's scene objects and paths in place. Tests call the `Init` of the services they need.
class CoreTest : public EngineTest {
protected:
    CoreTest() { StartCore(); }

    /// Quits and starts again with `options` and `settings`, on the same data folder.
    void Restart() {
        EngineTest::Restart();
        StartCore();
    }

    /// Restarts on a content folder that holds nothing but these files, given by path with their bytes.
    void ShipOnly(const std::map<std::string, std::string>& files) {
        options.contentFolder = Folder() + "/content";
        for (const auto& [name, bytes] : files) {
            const std::string path = options.contentFolder + "/" + name;
            FileUtil::MakePrivateFolder(path.substr(0, path.rfind('/')));
            FileUtil::Replace(path, bytes);
        }
        Restart();
    }

    std::string Folder() const { return dataFolder.Path(); }
    /// Everything logged since the test began, a line for each message.
    std::string Logged() { return _log.Text(); }

    Settings settings;

private:
    void StartCore() {
        RunInstance<Settings>() = settings;
        PlaceCoreObjects();
        GameConfig::Init();
    }

    LogRecorder _log;
};

}  // namespace lantern
