// Answers, remote values and analytics that come as JSON objects of many members are read whole and in time.

#include <fstream>

#include "board/levels/LevelPack.h"
#include "board/levels/LevelSources.h"
#include "core/status/StatusUtil.h"
#include "core/tables/TemplateService.h"
#include "core/util/FileUtil.h"
#include "core/util/Json.h"
#include "desktop/services/DesktopServices.h"
#include "desktop/services/ServiceLog.h"
#include "engine/resources/Resources.h"
#include "services/analytics/AnalyticService.h"
#include "services/native/DrovManager.h"
#include "services/native/MobileService.h"
#include "services/packs/OnlineResUtil.h"
#include "services/remote/FirebaseService.h"
#include "services/remote/UpdateAnnouncement.h"
#include "support/ManyMembers.h"
#include "support/ServerTest.h"
#include "support/Zip.h"

namespace lantern {
namespace {

using testing::Contains;

class ManyMembersTest : public ServerTest {
protected:
    void LaunchAndSettle() {
        Restart();
        DesktopServices::Instance();
        DrovManager::InitManager();
        TemplateService::Instance().Init();
        MobileService::Instance().Init();
        AnalyticService::Instance().InitSDK();
        Settle();
    }

    static int AdInterval() { return FirebaseService::Instance().GetIntRemoteConfig("ad_interval"); }

    // The filler member with the highest number; finding it among the keys shows that reading did
    // not stop early.
    const std::string last = MemberName(kManyMembers - 1);
};

TEST_F(ManyMembersTest, TheBackendsAnswersAreRead) {
    const LevelFilePath first = LevelClassicController().GetFilePath(0);
    const std::string level = FileUtil::Read(Resources::Folder() + "/levels/easylevel/level_1.bytes");
    // The pack's one level lies at the path built from what LevelClassicController names for level
    // 0.
    const std::string pack =
        MakeZip({{fmt::format("protoLevel/ClassicLevel/{}/{}.bytes", first.bundleName, first.fileName), level}});
    server.Answer("/pack.zip", pack);
    // Bare members without braces, as they are put once into a small Default object among many
    // members and once straight into a large one.
    const std::string release = fmt::format(R"("resource": "{}/pack.zip", "resourceSize": {}, "dataVersion": 1001)",
                                            server.Root(), pack.size());
    server.Answer("/api/user/register", ManyMembers(kManyMembers, R"("token": "12_ab")"));
    for (const std::string& answer : {ManyMembers(kManyMembers, "\"Default\": {" + release + "}"),
                                      "{\"Default\": " + ManyMembers(kManyMembers, release) + "}"}) {
        // Set back for each form, so that the published 1001 is newer again and the second pass
        // cannot rest on the first.
        StatusUtil::SetDataVersion(1000);
        server.Answer("/api/online_release/default", answer);
        LaunchAndSettle();
        OnlineResUtil::CheckUpdate(PackHoldsALevel);
        Settle();
        EXPECT_EQ(StatusUtil::DataVersion(), 1001);
    }
    EXPECT_EQ(StatusUtil::AccountToken(), "12_ab");
}

TEST_F(ManyMembersTest, RemoteValuesFromAFileOrAnAddressAreKeptForTheNextRun) {
    const std::string values = ManyMembers(kManyMembers, R"("ad_interval": "30")");
    FileUtil::Replace(Folder() + "/values.json", values);
    server.Answer("/config", values);
    server.Answer("/broken", "", 500);
    for (const std::string& source : {Folder() + "/values.json", server.Root() + "/config"}) {
        SCOPED_TRACE(source);
        // Empties the stored values, or the second source could pass with what the first one left.
        FileUtil::Replace(Folder() + "/remote-config.json", "{}");
        settings.remoteConfig = source;
        LaunchAndSettle();
        EXPECT_EQ(AdInterval(), 30);
        // This address answers with status 500, so 30 and the last member can come only from the
        // values stored by the run before.
        settings.remoteConfig = server.Root() + "/broken";
        LaunchAndSettle();
        EXPECT_EQ(AdInterval(), 30);
        EXPECT_THAT(FirebaseService::Instance().RemoteConfigKeys(), Contains(last));
    }
}

TEST_F(ManyMembersTest, AnUpdateAnnouncementIsRead) {
    const auto announced = ReadUpdateAnnouncement(
        ManyMembers(kManyMembers, R"("upgdate_to_version": "9.1", "can_close": "1", "update_text": "New")"), "1.0.0");
    ASSERT_TRUE(announced.has_value());
    EXPECT_EQ(announced->UpgdateVersion, "9.1");
}

TEST_F(ManyMembersTest, APushMessagesExtrasAndTheDevelopersChecklistAreRead) {
    // The checklist is kept only in a developer run, and its text has to be stored before the
    // launch that reads it.
    settings.product = false;
    std::string checklist = "{";
    // Each item ends in a comma and leaves the object open; the next line adds stage_end and the
    // closing brace, as in {"e0": {"Logged": true},"stage_end": {"Necessary": true}}.
    for (int item = 0; item < kManyMembers; ++item) checklist += fmt::format(R"("e{}": {{"Logged": true}},)", item);
    StatusUtil::SetAnalyticsDicStr(checklist + R"("stage_end": {"Necessary": true}})");
    LaunchAndSettle();
    const auto& items = AnalyticService::Instance().AllAnalyticItemDic();
    // The filler items and stage_end make up the count. The items keep the order of the text, so
    // stage_end is the last.
    ASSERT_EQ(items.size(), static_cast<std::size_t>(kManyMembers + 1));
    EXPECT_TRUE(items.back().Necessary);

    // Drops the lines of the launch, so that those read below belong to the message.
    std::filesystem::remove(ServiceLog::Path());
    AnalyticService::Instance().TETrackMessageReceived(
        {{"te_extras", ManyMembers(kManyMembers, R"("#ops_receipt_properties": {"id": 7})")}});
    std::ifstream log(ServiceLog::Path());
    std::vector<std::string> sent;
    for (std::string line; std::getline(log, line);) sent.push_back(OrderedJson::parse(line)["params"].dump());
    // The extras are JSON inside a string, and a member that is itself an object is passed on as
    // text: {"id": 7} becomes "{\"id\":7}".
    EXPECT_THAT(sent, Contains(R"({"#ops_receipt_properties":"{\"id\":7}"})"));
}

}  // namespace
}  // namespace lantern
