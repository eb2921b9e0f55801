#pragma once

#include <optional>
#include <string_view>

#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/host/Logger.h"
#include "engine/host/TemporaryFolder.h"
#include "engine/resources/Layout.h"
#include "engine/resources/Resources.h"

namespace lantern {

/// A fresh engine on a clock and a data folder of its own. A fault that the test does not take fails it.
class EngineTest : public testing::Test {
protected:
    EngineTest() {
        options.device.dataFolder = dataFolder.Path();
        Restart();
    }

    ~EngineTest() override {
        engine.reset();
        for (const std::string& fault : Logger::TakeFaults()) ADD_FAILURE() << fault;
    }

    /// Quits and starts again with `options`, on the same data folder.
    void Restart() {
        engine.reset();
        engine.emplace(options);
    }

    void Frame() { engine->Update(); }
    void Wait(double seconds) { engine->RunFor(seconds); }

    /// Builds a layout given as text.
    static SceneObject& Build(std::string_view xml, SceneObject* parent = nullptr) {
        Resources::AddLayout("test", xml);
        return *Ref(Instantiate("test", parent));
    }

    TemporaryFolder dataFolder;
    EngineOptions options{.now = DateTime::From(2026, 3, 2, 12), .timeZone = "UTC"};
    std::optional<Engine> engine;
};

}  // namespace lantern
