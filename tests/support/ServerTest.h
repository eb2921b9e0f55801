#pragma once

#include <chrono>
#include <functional>
#include <stdexcept>
#include <thread>

#include "engine/host/Dispatcher.h"
#include "support/CoreTest.h"
#include "support/LoopbackServer.h"

namespace lantern {

/// The core, with every host of the settings pointing at one loopback server.
class ServerTest : public CoreTest {
protected:
    ServerTest() {
        settings.backendRoot = settings.feedbackRoot = settings.referrerRoot = server.Root();
        Restart();
    }

    /// Runs frames that take no game time, so that no timer can win a race against a slow machine.
    void Until(const std::function<bool()>& done) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        for (engine->Update(0); !done(); engine->Update(0)) {
            if (std::chrono::steady_clock::now() > deadline) throw std::runtime_error("it never happened");
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }
    /// Until every transfer has ended and been answered.
    void Settle() {
        Until([] { return !Dispatcher::Instance().Busy(); });
    }

    /// The one request for that path.
    httplib::Request Only(const std::string& path) {
        const auto requests = server.Requests(path);
        EXPECT_EQ(requests.size(), 1u) << path;
        return requests.at(0);
    }

    LoopbackServer server;
};

}  // namespace lantern
