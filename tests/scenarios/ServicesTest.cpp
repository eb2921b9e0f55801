/*
 * Checks the game's links to the outside: messages and pictures that come in, reports that go out,
 * and the session with a backend. The first tests feed events through driver commands and read the
 * log or a listener. The last one runs against a local server, whose answers are set before each
 * launch and whose recorded requests show what the game sent.
 */
#include <filesystem>

#include <gmock/gmock.h>

#include "core/sound/SoundUtil.h"
#include "services/analytics/AnalyticUtil.h"
#include "services/native/DrovManager.h"
#include "services/native/PlatformUtil.h"
#include "support/LoopbackServer.h"
#include "support/Scenario.h"

namespace lantern {
namespace {

using ServicesScenario = Scenario;

TEST_F(ServicesScenario, TheWiredGameHearsTheOutsideAndReportsToIt) {
    Launch();
    Do("wait 6");
    // Reading the log also empties it, so the next read holds just what the three lines below
    // cause.
    EXPECT_EQ(Do("log")["social"], Json::array({"first_open"}));

    Do("push {}", R"({"taskId": 7, "sTaskId": "9"})");
    Do("attribution {}", R"({"network": "Posters"})");
    SoundUtil::Vibrate(15, VibrateEffectType::EffectTick);

    const Json log = Do("log");
    // The number 7 and the string 9 both arrive as text.
    EXPECT_EQ(log["analytics"],
              Json::parse(R"([{"name": "Notification_click", "params": {"taskId": "7", "sTaskId": "9"}}])"));
    EXPECT_EQ(log["vibrations"], Json::parse(R"([{"time": 15, "effectType": 2}])"));
    EXPECT_EQ(AnalyticUtil::Instance().GetAttributionDic().Text("network"), "Posters");
}

TEST_F(ServicesScenario, APictureCanBeSuppliedBeforeOrAfterTheGalleryOpens) {
    Launch();
    std::vector<std::string> picked;
    DrovManager::OnSelectImage().Add(Owner::Run(), [&](const std::string& path) { picked.push_back(path); });

    Do("picture /before.png");
    EXPECT_TRUE(picked.empty());
    // The first call takes the picture that was waiting, the second finds none and is answered by
    // the next command. The space in that path must survive.
    PlatformUtil::PickFromGallery();
    PlatformUtil::PickFromGallery();
    Do("picture /and after.png");

    EXPECT_THAT(picked, testing::ElementsAre("/before.png", "/and after.png"));
}

class BackendScenario : public Scenario {
protected:
    BackendScenario() { options.settings.backendRoot = server.Root(); }
    // The driver belongs to the base class and would outlive the server, a member of this one.
    // Quitting here ends the game while the server still runs.
    ~BackendScenario() override { Quit(); }

    /// The session token that the start's release request carried.
    std::string LaunchWithToken(const std::string& token) {
        server.Answer("/api/user/register", Json{{"token", token}}.dump());
        Launch();
        Do("wait 3");
        Do("settle");
        return server.Requests("/api/online_release/default").back().get_header_value("X-KXW-SESSION-TOKEN");
    }

    LoopbackServer server;
};

TEST_F(BackendScenario, ATokenThatNoHeaderCanCarryIsNotKept) {
    EXPECT_EQ(LaunchWithToken(std::string(900'000, 'a')), "");
    EXPECT_EQ(Status("AccountToken"), "");
    EXPECT_LT(std::filesystem::file_size(dataFolder.Path() + "/status.json"), 100'000u);
    EXPECT_EQ(LaunchWithToken("12_ab"), "12_ab");
    // The kept token is sent again, although the server now offers another.
    EXPECT_EQ(LaunchWithToken("34_cd"), "12_ab");
}

}  // namespace
}  // namespace lantern
