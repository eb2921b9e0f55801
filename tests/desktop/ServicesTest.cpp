/*
 * Runs the game's services on the desktop and checks what leaves the game. Events are read back
 * from the service log, which holds one JSON object to a line and which Launch removes; HTTP calls
 * are read from the test server. Remote values have to be served before a launch, since start-up
 * fetches them, while listeners owned by Owner::Run() are added after it, since a restart ends the
 * former run. The last tests put a shell script in place of the file dialog and follow its
 * process.
 */
#include <csignal>
#include <filesystem>
#include <fstream>

#include <fcntl.h>

#include "board/levels/LevelCodec.h"
#include "board/levels/LevelPack.h"
#include "board/levels/LevelSources.h"
#include "core/GEvents.h"
#include "core/lifecycle/DataFolder.h"
#include "core/status/StatusUtil.h"
#include "core/tables/TemplateService.h"
#include "core/util/Json.h"
#include "core/util/Util.h"
#include "desktop/ads/HouseConsent.h"
#include "desktop/services/DesktopServices.h"
#include "desktop/services/ServiceLog.h"
#include "engine/host/Application.h"
#include "engine/host/Bus.h"
#include "engine/host/FileDescriptor.h"
#include "services/PlayerFacts.h"
#include "services/analytics/AnalyticService.h"
#include "services/native/DrovManager.h"
#include "services/native/GameNativeInterface.h"
#include "services/native/MobileService.h"
#include "services/native/PlatformUtil.h"
#include "services/packs/OnlineResUtil.h"
#include "services/remote/FirebaseService.h"
#include "support/HostileFiles.h"
#include "support/ServerTest.h"
#include "support/Zip.h"

namespace lantern {
namespace {

using Json = OrderedJson;
using testing::ElementsAre;
using testing::IsEmpty;

class ServicesTest : public ServerTest {
protected:
    /// A new run, up to the end of start-up's frame, with an empty service log.
    void Launch() {
        Restart();
        // Comes after Restart, so that lines written by the ending run are dropped too.
        std::filesystem::remove(ServiceLog::Path());
        DesktopServices::Instance();
        DrovManager::InitManager();
        TemplateService::Instance().Init();
        MobileService::Instance().Init();
        Analytics().InitSDK();
    }
    void LaunchAndSettle() {
        Launch();
        Settle();
    }
    void Serve(const std::string& remoteValues, int status = 200) {
        settings.remoteConfig = server.Root() + "/config";
        server.Answer("/config", remoteValues, status);
    }

    static AnalyticService& Analytics() { return AnalyticService::Instance(); }
    static FirebaseService& Remote() { return FirebaseService::Instance(); }

    // Gives nothing if there is no log. Each line is parsed on its own, so a record cut in half
    // makes the test fail with an exception.
    static std::vector<Json> Lines(const std::string& call) {
        std::vector<Json> lines;
        std::ifstream file(ServiceLog::Path());
        for (std::string text; std::getline(file, text);) {
            if (const Json line = Json::parse(text); line["call"] == call) lines.push_back(line);
        }
        return lines;
    }
    /// What is at the service log's name, links not followed.
    static std::string WhatIsAtTheLog() {
        namespace fs = std::filesystem;
        const fs::file_status status = fs::symlink_status(ServiceLog::Path());
        if (fs::is_fifo(status)) return "a FIFO";
        if (fs::is_directory(status)) return "a folder";
        if (fs::is_symlink(status)) return "a link";
        return fmt::format("a log of {} lines", Lines("call").size());
    }
    /// "name params" of the events that reached a service.
    static std::vector<std::string> Events(const std::string& service) {
        std::vector<std::string> events;
        for (const Json& line : Lines("event")) {
            if (line["service"] == service)
                events.push_back(line["name"].get<std::string>() + " " + line["params"].dump());
        }
        return events;
    }
};

TEST_F(ServicesTest, EachServiceGetsAnEventInItsOwnForm) {
    LaunchAndSettle();
    // An event without a name reaches no service: the four lines found below all belong to the
    // next event.
    Analytics().LogEvent("");
    Analytics().LogEvent("Stage_end_1",
                         {{"i", 5}, {"f", 0.37f}, {"d", 2.5}, {"l", std::int64_t{7}}, {"b", true}, {"t", "x"}});
    std::vector<std::string> reached;
    for (const Json& line : Lines("event"))
        reached.push_back(line["service"].get<std::string>() + line["params"].dump());
    // Attribution gets all values as text, app_analytics gets the 64-bit number and the bool as
    // text, and the other two keep the types. The float 0.37f is written 0.37, without the digits
    // that widening it to double would add.
    EXPECT_THAT(reached, ElementsAre(R"(attribution{"i":"5","f":"0.37","d":"2.5","l":"7","b":"True","t":"x"})",
                                     R"(engine_analytics{"i":5,"f":0.37,"d":2.5,"l":7,"b":true,"t":"x"})",
                                     R"(app_analytics{"i":5,"f":0.37,"d":2.5,"l":"7","b":"True","t":"x"})",
                                     R"(event_analytics{"i":5,"f":0.37,"d":2.5,"l":7,"b":true,"t":"x"})"));
}

TEST_F(ServicesTest, AServiceGetsOnlyWhatItIsReadyAndFitFor) {
    Launch();
    EventDic eleven;
    // Eleven parameters are too many for engine_analytics, which then gets the event with none at
    // all, while event_analytics gets them all.
    for (int index = 0; index < 11; ++index) eleven.Set(std::to_string(index), index);
    Analytics().LogEvent("untokened", eleven);
    Analytics().FBLogFirstInstalltEvent();
    Wait(4.9);
    EXPECT_THAT(Events("engine_analytics"), ElementsAre("untokened {}"));
    EXPECT_THAT(Events("event_analytics"), ElementsAre("untokened " + eleven.ToJsonText()));
    for (const char* service : {"attribution", "app_analytics", "social"}) EXPECT_THAT(Events(service), IsEmpty());
    Wait(11);
    EXPECT_THAT(Events("social"), ElementsAre("first_open {}"));
}

TEST_F(ServicesTest, RevenueIsNoCallbackParameter) {
    LaunchAndSettle();
    // Revenue and currency leave the parameters and go into the context, where the text "0.5" has
    // become a number. The name reaches the service in lower case.
    Analytics().LogAdjustEvent("Ad_Impression_Revenue", {{"revenue", "0.5"}, {"n", 1}, {"currency", "USD"}}, true);
    EXPECT_THAT(Events("attribution"), ElementsAre(R"(ad_impression_revenue {"n":"1"})"));
    EXPECT_EQ(Lines("event").at(0)["context"].dump(), R"({"revenue":0.5,"currency":"USD"})");
}

TEST_F(ServicesTest, SuperPropertiesFollowTheLiveEvents) {
    LaunchAndSettle();
    const auto standings = [] {
        Analytics().LogThinkingAnalyticEvent("e");
        const Json sent = Lines("event").back()["context"];
        return std::vector<int>{sent["mj_league_player_num"], sent["mj_league_remainingtime"], sent["magic_on_day"],
                                sent["magic_rank_num"]};
    };
    // The league's facts are given here, yet its values stay -1 while the trophy is not enabled.
    // Afterwards the 1501.9 minutes are cut to 1501, not rounded.
    PlayerFacts::Instance().league = [] { return PlayerFacts::Standing{3, TimeSpan::FromMinutes(1501.9)}; };
    EXPECT_THAT(standings(), ElementsAre(-1, -1, -1, -1));
    StatusUtil::SetTrophyEnabled(true);
    PlayerFacts::Instance().collection = [] { return PlayerFacts::Standing{12, TimeSpan::FromDays(4.5)}; };
    EXPECT_THAT(standings(), ElementsAre(3, 1501, 3, 12));
}

TEST_F(ServicesTest, TheChecklistLastsFromOneDeveloperRunToTheNext) {
    const auto logged = [] {
        return std::ranges::count(Analytics().AllAnalyticItemDic(), true, &GAnalyticKey::AnalyticKeyItem::Logged);
    };
    Launch();
    EXPECT_THAT(Analytics().AllAnalyticItemDic(), IsEmpty());
    // Stored text of a wrong shape, a number where an item belongs, must not keep the next launch
    // from building its list.
    StatusUtil::SetAnalyticsDicStr(R"({"stage_end": 3})");
    settings.product = false;
    Launch();
    Analytics().LogEvent(GAnalyticKey::stage_end);
    Analytics().SaveAnalyticItemDicStr();
    Launch();
    EXPECT_EQ(logged(), 1);
    Analytics().DeleteAnalyticItemDic();
    EXPECT_EQ(logged(), 0);
}

TEST_F(ServicesTest, ReportsAnAttributionAndAnInstallReferrer) {
    LaunchAndSettle();
    Analytics().InitAdjust();
    DesktopServices::Instance().attribution.Deliver({.network = "A&B", .creative = ""});
    Settle();
    const auto report = Only("/packageLog/Instanceallreferrer.php");
    // The referrer is the UUID, an underscore and a JSON object. The ampersand in A&B must be
    // escaped in the request, or it would end the parameter; the empty creative is still sent.
    EXPECT_EQ(report.get_param_value("referrer"), MobileService::Instance().UUID +
                                                      R"(_{"network":"A&B","creative":"","adid":")" +
                                                      Analytics().AdjustADID() + "\"}");
    EXPECT_EQ(report.get_param_value("packagename"), Application::kIdentifier);
    EXPECT_NE(MobileService::Instance().GoogleAdId, "");

    auto& receiver = SceneObject::Create("Receiver").AddComponent<GameNativeInterface>();
    // The form is name&key,value|key,value. The third text gives src=ads and id=7: a second comma
    // ends the value, bad has no value and is dropped, and the part after a second ampersand is
    // ignored. An empty parameter part or a key given twice yields no event, but organic, with no
    // ampersand, is sent bare.
    for (const char* text : {"organic", "campaign&", "install&src,ads|id,7,8|bad&x,y", "twice&a,1|a,2"}) {
        receiver.OnMessage("InstallReferrrerCallBack", text);
    }
    EXPECT_THAT(Events("event_analytics"), ElementsAre("organic {}", R"(install {"src":"ads","id":"7"})"));
}

TEST_F(ServicesTest, RemoteValuesAreActiveWhenAnnouncedAndSurviveAFailedFetch) {
    // 4294967307 is 2^32 + 11 and is read as the int 11; soon is no number and is read as 0.
    Serve(R"({"ad_interval": "30", "first_interstitial": 4294967307, "ad_done_interval": "soon", "extra": 1.5})");
    std::vector<std::pair<bool, int>> heard;
    const auto run = [&] {
        Launch();
        // Even when the run before has stored 30, the default 60 holds until the service reports
        // that it is ready.
        EXPECT_EQ(Remote().GetIntRemoteConfig("ad_interval"), 60);
        Bus::Register<GEvent_Firebase_Init_Success>(
            Owner::Run(), [&] { heard.emplace_back(Remote().IsInited(), Remote().GetIntRemoteConfig("ad_interval")); });
        Bus::Register<GEvent_Firebase_RemoteConfig_Fetched>(
            Owner::Run(), [&](const GEvent_Firebase_RemoteConfig_Fetched& fetch) {
                heard.emplace_back(fetch.Result, Remote().GetIntRemoteConfig("ad_interval"));
            });
        Settle();
    };
    run();
    EXPECT_EQ(Remote().GetIntRemoteConfig("first_interstitial"), 11);
    EXPECT_EQ(Remote().GetIntRemoteConfig("ad_done_interval"), 0);
    EXPECT_EQ(Remote().GetFloatRemoteConfig("extra"), 1.5f);
    // The served values hold extra but not update_popup, so the keys cover more than what was
    // fetched.
    EXPECT_THAT(Remote().RemoteConfigKeys(), testing::IsSupersetOf({"extra", "update_popup"}));
    Serve("<html>");
    run();
    settings.remoteConfig = "";
    run();
    // Each run adds two entries, one for the start and one for the fetch. The first goes from the
    // default 60 to 30; the second starts from the stored 30 and keeps it, as <html> cannot be
    // read; in the third the fetch succeeds and 60 returns.
    EXPECT_EQ(heard, (decltype(heard){{true, 60}, {true, 30}, {true, 30}, {false, 30}, {true, 30}, {true, 60}}));
}

TEST_F(ServicesTest, HostileFilesAreTakenForMissingOrDamagedOnesAtOnce) {
    settings.remoteConfig = Folder() + "/values.json";
    Launch();
    const std::string kept[] = {DataFolder::PathOf(DataFolder::kRemoteConfig),
                                DataFolder::PathOf(DataFolder::kDeviceId), DataFolder::PathOf(DataFolder::kAdConsent),
                                settings.remoteConfig};
    for (const Hostile kind : kHostiles) {
        // All these files are replaced before the launch that reads them. A read that waited for
        // data from a FIFO would hang the test there.
        for (const std::string& path : kept) PutHostile(path, kind);
        std::vector<bool> fetched;
        Launch();
        Bus::Register<GEvent_Firebase_RemoteConfig_Fetched>(
            Owner::Run(), [&](const GEvent_Firebase_RemoteConfig_Fetched& fetch) { fetched.push_back(fetch.Result); });
        Settle();
        EXPECT_THAT(fetched, ElementsAre(false)) << NameOf(kind);
        EXPECT_EQ(Remote().GetIntRemoteConfig("ad_interval"), 60);
        EXPECT_EQ(HouseConsent::Answer(), std::nullopt);
    }
}

TEST_F(ServicesTest, AHostileFileAtTheServiceLogTakesNoLineAndALinkGivesWayToANewLog) {
    Launch();
    int heard = 0;
    ServiceLog::Instance().Written.Add(Owner::Run(), [&](const ServiceLog::Record&) { ++heard; });
    // Names what stands at the log's path after one write. A FIFO or a folder stays and takes no
    // record, while the DevZero and LinkToFifo cases end as a new log with that record.
    const std::pair<Hostile, const char*> cases[] = {{Hostile::Fifo, "a FIFO"},
                                                     {Hostile::Folder, "a folder"},
                                                     {Hostile::DevZero, "a log of 1 lines"},
                                                     {Hostile::LinkToFifo, "a log of 1 lines"},
                                                     // Far beyond its limit, it starts over.
                                                     {Hostile::Huge, "a log of 0 lines"}};
    for (const auto& [kind, left] : cases) {
        PutHostile(ServiceLog::Path(), kind);
        // With a reader a FIFO would take a line, were it written to.
        const std::string fifo = ServiceLog::Path() + (kind == Hostile::LinkToFifo ? ".fifo" : "");
        const FileDescriptor reader(
            kind == Hostile::Fifo || kind == Hostile::LinkToFifo ? ::open(fifo.c_str(), O_RDONLY | O_NONBLOCK) : -1);
        ServiceLog::Instance().Write({"s", "call", "", {}});
        EXPECT_EQ(WhatIsAtTheLog(), left) << NameOf(kind);
        char byte = 0;
        // Zero means that no writer has the FIFO open and -1 that it holds no data; a byte read
        // would mean that the record went into it.
        if (reader.Get() >= 0) EXPECT_LE(::read(reader.Get(), &byte, 1), 0) << NameOf(kind);
    }
    EXPECT_EQ(heard, std::size(cases));
}

TEST_F(ServicesTest, ExperimentsSpareWhatThePlayerHasChosen) {
    settings.remoteConfig = Folder() + "/values.json";
    const auto runGroup = [this](int group, bool highLight) {
        FileUtil::Replace(settings.remoteConfig,
                          Json{{"ab_test_group_game_common", group}, {"ab_high_light_state", highLight}}.dump());
        LaunchAndSettle();
        return std::pair(StatusUtil::CurrentUseTileValueThemeIndex(), StatusUtil::HighLightOn());
    };
    EXPECT_EQ(runGroup(5, true), std::pair(1, true));
    EXPECT_EQ(runGroup(-3, false), std::pair(1, false));
    EXPECT_EQ(runGroup(1, false), std::pair(0, false));
    StatusUtil::SetIsEnterClassicLevel(true);
    StatusUtil::SetIsSelectTileValueTheme(true);
    // With both flags set the values of the run before stay, though the high light is configured
    // on, which took effect in the first call.
    EXPECT_EQ(runGroup(2, true), std::pair(0, false));
}

TEST_F(ServicesTest, AFetchUploadsTheSameIdsOnEveryRun) {
    server.Answer("/api/user/register", R"({"token": "12_ab"})");
    LaunchAndSettle();
    LaunchAndSettle();
    const auto uploads = server.Requests("/api/user/extInfo");
    // One upload for each run. The second launch removed the log, so the ids read from it below
    // are those of the second run, and they must match the upload of the first.
    ASSERT_EQ(uploads.size(), 2u);
    EXPECT_EQ(uploads[0].body, uploads[1].body);
    EXPECT_EQ(uploads[0].get_header_value("X-KXW-SESSION-TOKEN"), "12_ab");
    EXPECT_EQ(Json::parse(uploads[0].body), (Json{{"apple_push_token", "test"},
                                                  {"firebase_push_token", Lines("push_token").at(0)["params"]["token"]},
                                                  {"firebase_id", Lines("user_id").at(0)["params"]["id"]},
                                                  {"timezone", Clock::TimeZone()},
                                                  {"language", "en"}}));
}

TEST_F(ServicesTest, HandlesOnlyDataMessagesAndOpensOnlyTheWeb) {
    settings.storeRoot = "https://store.example";
    Launch();
    std::vector<std::string> opened;
    Application::Instance().OpeningUrl.Add(Owner::Run(), [&](const std::string& url) { opened.push_back(url); });
    DesktopPush& push = DesktopServices::Instance().push;
    // Of these three messages only the last becomes a click event: the first is marked true and is
    // passed over, and the second has an empty sTaskId.
    push.Deliver({true, {{"taskId", "1"}, {"sTaskId", "1"}, {"type", "0"}}});
    push.Deliver({false, {{"taskId", "2"}, {"sTaskId", ""}, {"type", "0"}}});
    push.Deliver({false, {{"sTaskId", "9"}, {"taskId", "7"}}});
    Settle();
    Remote().HandlePushMsg({{"type", "1"}, {"params", "file:///etc/passwd"}});
    Remote().HandlePushMsg({{"type", "1"}, {"params", "https://news.example"}});
    EXPECT_THAT(opened, ElementsAre(GameConfig::URL_Store(), "https://news.example"));
    EXPECT_THAT(Events("event_analytics"), ElementsAre(R"(Notification_click {"taskId":"7","sTaskId":"9"})"));
    Only("/api/event");
}

TEST_F(ServicesTest, TheLogStaysBoundedAndKeepsWholeNewLines) {
    for (int index = 0; index < 200; ++index) {
        // The newline must be escaped, or it would split the record over two lines, and the byte
        // ff is not valid UTF-8, which a strict JSON writer refuses.
        ServiceLog::Instance().Write({"s", "call", "", {{"n", index}, {"text", std::string(8000, 'x') + "\n\xff"}}});
        ASSERT_LE(std::filesystem::file_size(ServiceLog::Path()), ServiceLog::kMaxBytes);
    }
    EXPECT_EQ(Lines("call").back()["params"]["n"], 199);
}

TEST_F(ServicesTest, TheLevelSourceReadsAnInstalledPack) {
    // A hard level is published under the name of the first classic level, so its content shows
    // which source was read.
    const std::string hardLevel = FileUtil::Read(Resources::Folder() + "/levels/hardlevel/level_7.bytes");
    const LevelFilePath first = LevelClassicController().GetFilePath(0);
    const std::string pack =
        MakeZip({{fmt::format("protoLevel/ClassicLevel/{}/{}.bytes", first.bundleName, first.fileName), hardLevel}});
    server.Answer("/pack.zip", pack);
    server.Answer(
        "/api/online_release/default",
        Json{{"Default",
              {{"resource", server.Root() + "/pack.zip"}, {"resourceSize", pack.size()}, {"dataVersion", 1001}}}}
            .dump());
    const auto firstLevel = [] { return LevelClassicController().GetLevelDataConfig(0)->SerializeAsString(); };
    const std::string published = ParseLevel(Util::Decompress(hardLevel)).SerializeAsString();
    // Without this the last check would also pass on the level read before the pack is installed.
    EXPECT_NE(firstLevel(), published);
    OnlineResUtil::CheckUpdate(PackHoldsALevel);
    Settle();
    EXPECT_EQ(firstLevel(), published);
}

/// The dialog is a script that comes first on the path.
class FileChooserTest : public ServicesTest {
protected:
    FileChooserTest() {
        // The folder comes first in the search path, so the script is found before an installed
        // zenity. _path already holds the old value, as members are initialised before the
        // constructor's body runs.
        setenv("PATH", (Folder() + ":" + _path).c_str(), 1);
        Launch();
        DrovManager::OnSelectImage().Add(Owner::Run(), [this](const std::string& path) { picked.push_back(path); });
    }
    ~FileChooserTest() override { setenv("PATH", _path.c_str(), 1); }

    /// Returns the dialog's process, once it runs.
    pid_t Open(const std::string& script) {
        const std::string dialog = Folder() + "/zenity";
        // The script writes its process id to one file and renames that to another; the rename is
        // atomic, so the reader finds no empty or half-written id. $$ stays valid if the script
        // then turns into another program with exec.
        FileUtil::Replace(dialog, "#!/bin/sh\necho $$ > $0.new; mv $0.new $0.pid\n" + script);
        std::filesystem::permissions(dialog, std::filesystem::perms::owner_all);
        // Otherwise the id of an earlier dialog would end the wait below at once.
        std::filesystem::remove(dialog + ".pid");
        PlatformUtil::PickFromGallery();
        Until([&] { return FileUtil::Exists(dialog + ".pid"); });
        return std::stoi(FileUtil::Read(dialog + ".pid"));
    }

    std::vector<std::string> picked;

private:
    std::string _path = std::getenv("PATH");
};

TEST_F(FileChooserTest, AnswersAPickButNotACancel) {
    // The first dialog prints a path but exits with 1, which counts as a cancel, so its output
    // must be ignored. The second path has a space in it and loses the newline that echo adds.
    for (const char* script : {"echo /cancelled; exit 1", "echo '/my pictures/a.png'"}) {
        const pid_t dialog = Open(script);
        // Signal 0 only asks whether the process exists. An ended child still exists until its
        // parent has collected it, so this waits for that as well.
        Until([dialog] { return kill(dialog, 0) != 0; });
    }
    Frame();
    EXPECT_THAT(picked, ElementsAre("/my pictures/a.png"));
}

TEST_F(FileChooserTest, FramesGoOnBehindItAndItClosesWithTheGame) {
    // With exec the sleep takes over the script's process id, so the checks below ask about the
    // running program itself and not about a shell around it.
    const pid_t dialog = Open("exec sleep 600");
    Wait(1);
    EXPECT_EQ(kill(dialog, 0), 0);
    Restart();
    // By the time Restart returns, the dialog must have been ended and collected.
    EXPECT_NE(kill(dialog, 0), 0);
}

}  // namespace
}  // namespace lantern
