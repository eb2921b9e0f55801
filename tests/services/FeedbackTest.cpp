/*
 * Runs feedback submissions against a loopback server: a token request, an upload for each
 * picture, then one record that carries the links of those that arrived. The fixture sets up good
 * answers for the three routes and appends the outcome of each submission to one list, so a test
 * can check both their order and that none is reported twice. Tests then replace an answer, or
 * hold it back until Release while Wait moves past the ten seconds that a step may take.
 */
#include "core/status/StatusUtil.h"
#include "core/util/FileUtil.h"
#include "core/util/Json.h"
#include "core/util/Util.h"
#include "services/PlayerFacts.h"
#include "services/backend/NetWorkParam.h"
#include "services/feedback/FeedbackSubmission.h"
#include "support/ServerTest.h"

namespace lantern {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr const char* kToken = "/api/v1/token";
constexpr const char* kUpload = "/api/v1/uploadFeedBackFile";
constexpr const char* kRecord = "/api/v2/feedbackinsert";
// The expiry need not be a real date, but it has to be there: a grant without date_expired is
// treated as a refusal.
constexpr const char* kGrant = R"({"data": {"token": "up", "date_expired": "soon"}})";

class FeedbackTest : public ServerTest {
protected:
    // The keys are put into the settings before Restart, so the run under test starts with them
    // and its signatures can be worked out in the tests.
    FeedbackTest() {
        settings.MD5_Key = "KEY";
        settings.feedbackApiKey = "SALT";
        Restart();
        server.Answer(kToken, kGrant);
        server.Answer(kRecord, "{}");
        // A picture whose bytes are "refused" gets a normal reply without a link, which counts as
        // a picture that did not arrive.
        server.On(kUpload, [](const httplib::Request& request, httplib::Response& response) {
            const std::string bytes = request.get_file_value("file").content;
            response.set_content(bytes == "refused" ? "{}" : R"({"data": {"url": "link"}})", "application/json");
        });
    }

    std::string File(const std::string& name, const std::string& bytes = "picture") {
        FileUtil::Replace(Folder() + "/" + name, bytes);
        return Folder() + "/" + name;
    }
    void Submit(std::vector<std::string> pictures = {}) {
        submission->SubmitProcess({"Hello", "a@b.org", std::move(pictures)},
                                  [this](bool sent) { ends.push_back(sent); });
    }
    // The count covers every request to the path since the server began, including those of
    // earlier submissions in the same test.
    void AwaitRequests(const char* path, std::size_t count) {
        Until([&] { return server.Requests(path).size() == count; });
    }
    nlohmann::json Record() { return nlohmann::json::parse(Only(kRecord).body); }
    // The value of other_infor is itself JSON held in a string, so it has to be parsed a second
    // time.
    std::string Attached() {
        return nlohmann::json::parse(Record()["other_infor"].get<std::string>())["upload_Attach"];
    }

    // An optional lets a test destroy the submission while an answer is outstanding. The list of
    // outcomes belongs to the fixture, so the callback can still write to it afterwards.
    std::optional<FeedbackSubmission> submission{std::in_place};
    std::vector<bool> ends;
};

TEST_F(FeedbackTest, SendsThreePicturesAndThenTheRecord) {
    // The length is given because the bytes include a zero, where a plain C string would end. The
    // line break and the two hyphens resemble a multipart boundary and must still arrive
    // unchanged.
    const std::string binary("\x89PNG\0\r\n--", 9);
    Submit({File("a\"\r\nX: y.png", binary), File("b.png", binary), File("c.png", binary)});
    Settle();
    EXPECT_THAT(ends, ElementsAre(true));
    EXPECT_EQ(Only(kToken).body,
              "uid=&signature=" + Util::CalculateMD5Hash("SALTorg.lanterntiles.Game") + "&pkg=org.lanterntiles.Game");
    std::vector<std::string> names;
    for (const httplib::Request& upload : server.Requests(kUpload)) {
        names.push_back(upload.get_file_value("file").filename);
        EXPECT_EQ(upload.get_file_value("file").content, binary);
        EXPECT_EQ(upload.get_file_value("token").content, "up");
        EXPECT_EQ(upload.get_file_value("md5").content, Util::CalculateMD5Hash("upKEY"));
    }
    // Uploads may reach the server in any order. The quote and line break of the first name arrive
    // percent-encoded, so they cannot end the file name or begin a header of their own.
    EXPECT_THAT(names, testing::UnorderedElementsAre("a%22%0D%0AX: y.png", "b.png", "c.png"));
    EXPECT_EQ(Record()["url"], "link;link;link");
    EXPECT_EQ(Record()["other_infor"], R"({"lastVersion":"0.0.0","upload_Attach":"3/3","feedback_type":1})");
}

TEST_F(FeedbackTest, TheRecordIsWhatTheServiceExpects) {
    options.timeZone = "Asia/Shanghai";
    options.device.operatingSystem = "Linux 6 / build 7";
    Restart();
    StatusUtil::SetAccountToken("12_ab");
    StatusUtil::SetCoin(5);
    PlayerFacts::Instance().lifetimeAdValue = [] { return 0.25; };
    // Noon there is 1772424000; the record's time is less by the zone's offset.
    EXPECT_EQ(NetWorkParam::FeedBackParam("a@b.org", "Hi", {}, {{"k", 1}}),
              R"({"content":[{"title":"1","answer":["Hi"]}],"appversion":"1.0.0","installversion":"0.0.0",)"
              R"("device":"Desktop","sysversion":"Linux 6 ","networktype":"WIFI","email":"a@b.org","uid":"No",)"
              R"("language":"EN","country":"US","time":1772395200,"package":"org.lanterntiles.Game","subscribe":0,)"
              R"("shield_ad":0,"other_infor":"{\"k\":1}","signature":")" +
                  Util::CalculateMD5Hash("1772395200KEY") +
                  R"(","value":"subscribe:0;lt_ad_value:0.25;","status":"coins_left:5;highest_level:0;userId:12;",)"
                  R"("time_user":"continuous_login_days:0;max_continuous_login_days:0;lt_login_days:0","url":""})");
}

TEST_F(FeedbackTest, GoesOnWithThePicturesThatArrived) {
    // The file that does not exist still counts in the total, which makes the result 1/3 and not
    // 1/2.
    Submit({File("a"), File("b", "refused"), Folder() + "/missing"});
    Settle();
    EXPECT_EQ(Attached(), "1/3");
}

TEST_F(FeedbackTest, FailsWithoutARecordWhenNoPictureCanGo) {
    Submit({File("b", "refused")});
    Settle();
    server.AnswerLate(kUpload, R"({"data": {"url": "late"}})");
    Submit({File("a")});
    // The refused upload above was the first request, so the second is this one. Waiting for it
    // makes sure that the time which runs out is the upload's and not the token's.
    AwaitRequests(kUpload, 2);
    Wait(10.1);
    server.Release();
    Settle();
    Device::Current().networkReachable = false;
    Submit({File("a")});
    // Nothing runs between the last Submit and this check, so without a network the failure has to
    // be reported inside the call.
    EXPECT_THAT(ends, ElementsAre(false, false, false));
    EXPECT_THAT(server.Requests(kRecord), IsEmpty());
}

TEST_F(FeedbackTest, TheTextGoesAloneWhenTheTokenIsRefused) {
    server.Answer(kToken, R"({"data": {"token": "never expires"}})");
    Submit({File("a")});
    Settle();
    EXPECT_EQ(Attached(), "0/1");
}

TEST_F(FeedbackTest, TheTextGoesAloneWhenTheTokenIsLate) {
    server.AnswerLate(kToken, kGrant);
    Submit({File("a")});
    // 9.9 seconds is still within the limit and the state has not moved on; the next 0.2 pass it.
    // The grant released after that must not start an upload.
    Wait(9.9);
    EXPECT_EQ(submission->State(), FeedbackState::RequestToken);
    Wait(0.2);
    server.Release();
    Settle();
    EXPECT_EQ(Attached(), "0/1");
    EXPECT_THAT(server.Requests(kUpload), IsEmpty());
    EXPECT_THAT(ends, ElementsAre(true));
}

TEST_F(FeedbackTest, ARefusalIsAFailure) {
    // A ret from 400 to 599 is a failure; the values on either side of that range, 399 and 600,
    // still count as sent.
    for (const int ret : {0, 399, 400, 599, 600}) {
        server.Answer(kRecord, fmt::format(R"({{"ret": {}}})", ret));
        Submit();
        Settle();
    }
    EXPECT_THAT(ends, ElementsAre(true, true, false, false, true));
}

TEST_F(FeedbackTest, ALateAnswerDoesNotCountForTheRetry) {
    server.AnswerLate(kRecord, "{}");
    Submit();
    AwaitRequests(kRecord, 1);
    Wait(10.1);
    EXPECT_THAT(ends, ElementsAre(false));

    // The retry goes to a second server that holds its answer back, so a success reported now
    // could come only from the first request's late answer.
    LoopbackServer silent;
    silent.AnswerLate(kRecord, "{}");
    RunInstance<Settings>().feedbackRoot = silent.Root();
    // Runs again after the root has changed, so that the next Submit goes to the second server.
    GameConfig::Init();
    Submit();
    server.Release();
    // The log shows that the late answer has really come in. Without this wait the checks below
    // could pass simply because they ran too early.
    Until([this] { return Logged().find("Result:200") != std::string::npos; });
    EXPECT_THAT(ends, ElementsAre(false));
    EXPECT_EQ(submission->State(), FeedbackState::SubmitContent);
}

TEST_F(FeedbackTest, TheAnswerOutlivesThePopUpButTheWaitDoesNot) {
    server.AnswerLate(kRecord, "{}");
    Submit();
    // With the submission gone, the ten seconds pass without reporting a failure, yet the answer
    // still reaches the callback: one true and no false before it.
    submission.reset();
    Wait(11);
    server.Release();
    Settle();
    EXPECT_THAT(ends, ElementsAre(true));
}

}  // namespace
}  // namespace lantern
