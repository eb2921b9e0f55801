/*
 * Checks the HTTP layer against a loopback server, from single requests and downloads up to the
 * account token and the events built on them. Callbacks come after the call that asked for them,
 * so a test sets the server's answer, makes the call, lets time pass with Settle, Until or Wait,
 * and only then checks. Failed requests show up as an empty optional, and the server's list of
 * requests and the log show what was sent and written. The backend tests share the stored account
 * token: once one is kept, later calls use it without registering again.
 */
#include <filesystem>

#include <nlohmann/json.hpp>
#include <openssl/evp.h>
#include <openssl/x509.h>

#include "core/status/StatusUtil.h"
#include "core/util/Json.h"
#include "core/util/StringUtil.h"
#include "services/backend/NetWorkParam.h"
#include "services/backend/NetworkRequestUtil.h"
#include "services/http/NetworkUtil.h"
#include "services/native/MobileService.h"
#include "support/ServerTest.h"

namespace lantern {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

using Reply = GetTokenResponseData;

class HttpTest : public ServerTest {
protected:
    /// Checks that the callback comes exactly once, and not inside the call.
    std::optional<Reply> Post(NetworkConfig<Reply> config) {
        std::vector<std::optional<Reply>> answers;
        // The reply is copied because only a pointer is handed over, and a null pointer, which
        // stands for failure, becomes an empty optional.
        config.CallBack = [&](const Reply* reply) { answers.push_back(reply ? std::optional(*reply) : std::nullopt); };
        NetworkUtil::SendPostRequest(config);
        EXPECT_TRUE(answers.empty());
        Settle();
        EXPECT_EQ(answers.size(), 1u);
        // If no callback came, at throws and the test fails here instead of reading past the end.
        return answers.at(0);
    }
    std::optional<Reply> AnsweredWith(const std::string& body, int status = 200) {
        server.Answer("/", body, status);
        return Post({.Url = server.Root()});
    }
};

TEST_F(HttpTest, ReadsRepliesLeniently) {
    EXPECT_EQ(AnsweredWith("{}").value().ret, 200);
    // Names match in any case, "500" is read as a number, 7 as text, and the unknown member is
    // skipped. The body's RET goes to serverRet, while ret stays the HTTP status of 200.
    const Reply reply = AnsweredWith(R"({"RET": "500", "Msg": 7, "toKen": "t", "other": [1]})").value();
    EXPECT_EQ(std::tie(reply.ret, reply.serverRet, reply.msg, reply.token), std::tuple(200, 500, "7", "t"));
}

TEST_F(HttpTest, BadAnswersCallBackOnceWithNothing) {
    // After the two HTTP errors come bodies that fail with status 200: a web page, cut or empty
    // text, JSON that is no object, a token of the wrong type and a number beyond a double. The
    // nesting of 100,000 brackets could exhaust the stack of a recursive reader. The last body is
    // well formed and flat, so only its 2,097,152 characters can rule it out.
    const std::vector<std::pair<std::string, int>> answers{
        {"{}", 404},
        {"{}", 500},
        {"<html>Sign in to the hotel's network</html>", 200},
        {R"({"token": "abc)", 200},
        {"", 200},
        {"null", 200},
        {"[]", 200},
        {R"({"token": {}})", 200},
        {R"({"ret": 1e999})", 200},
        {"{\"a\":" + std::string(100'000, '[') + std::string(100'000, ']') + "}", 200},
        {"{\"a\":\"" + std::string(2 << 20, 'x') + "\"}", 200}};
    for (const auto& [body, status] : answers) EXPECT_FALSE(AnsweredWith(body, status)) << body.substr(0, 50);

    server.AnswerLate("/slow", "{}");
    EXPECT_FALSE(Post({.Url = server.Root() + "/slow", .TimeOut = 1}));
    EXPECT_THAT(Logged(), HasSubstr("[NetworkUtil] Request Connect Failed:Timeout"));
}

TEST_F(HttpTest, RefusesWhatItMustNotSend) {
    // A good answer is in place, so a failure below cannot be the server's doing; the empty list
    // of requests then shows that none of the four was sent.
    server.Answer("/", "{}");
    EXPECT_FALSE(Post({.Url = server.Root(), .Param = JsonBody(OrderedJson::array({1}))}));
    EXPECT_THAT(Logged(), HasSubstr("[NetworkUtil] Invalid Param Type: array"));
    EXPECT_FALSE(Post({.Url = "/a/path/under/an/empty/root"}));
    EXPECT_FALSE(Post({.Url = "file:///etc/hostname"}));
    Device::Current().networkReachable = false;
    EXPECT_FALSE(Post({.Url = server.Root()}));
    EXPECT_TRUE(server.Requests("/").empty());

    // A line break in a value would start another header.
    Device::Current().networkReachable = true;
    Post({.Url = server.Root(), .HeaderDic = {{"X-Name", "a\r\nX-Evil: 1"}}});
    EXPECT_FALSE(Only("/").has_header("X-Evil"));
}

TEST_F(HttpTest, FollowsRedirectsOnlyToTheWeb) {
    server.Answer("/there", "{}");
    const auto redirectedTo = [this](const std::string& target) {
        // The target is captured by value because the server keeps the handler after this call has
        // returned.
        server.On("/", [target](const auto&, httplib::Response& response) { response.set_redirect(target); });
        return Post({.Url = server.Root()}).has_value();
    };
    EXPECT_TRUE(redirectedTo(server.Root() + "/there"));
    EXPECT_FALSE(redirectedTo("ftp://127.0.0.1:1/"));
    EXPECT_THAT(Logged(), HasSubstr("Unsupported protocol"));
    // This address redirects to itself, so the request ends only if the number of redirects
    // followed is limited.
    EXPECT_FALSE(redirectedTo("/"));
}

TEST_F(HttpTest, RefusesAnUntrustedCertificate) {
    // The certificate names itself as issuer and is signed with its own key. It is valid from an
    // hour ago to an hour ahead, so its dates give no reason to turn it down.
    const std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(EVP_EC_gen("P-256"), EVP_PKEY_free);
    const std::unique_ptr<X509, decltype(&X509_free)> certificate(X509_new(), X509_free);
    X509_NAME* name = X509_get_subject_name(certificate.get());
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1,
                               0);
    X509_set_issuer_name(certificate.get(), name);
    X509_gmtime_adj(X509_getm_notBefore(certificate.get()), -3600);
    X509_gmtime_adj(X509_getm_notAfter(certificate.get()), 3600);
    X509_set_pubkey(certificate.get(), key.get());
    // Signing comes last because the signature covers the names, dates and public key set above.
    X509_sign(certificate.get(), key.get(), EVP_sha256());
    // The server is handed plain pointers. Key and certificate are declared before it and are
    // therefore freed after it is gone.
    LoopbackServer impostor(std::make_unique<httplib::SSLServer>(certificate.get(), key.get()), "https");
    impostor.Answer("/", "{}");

    EXPECT_FALSE(Post({.Url = impostor.Root()}));
    EXPECT_THAT(Logged(), HasSubstr("peer certificate"));
    // The connection has to fail during the handshake, before any request, with its headers and
    // body, is sent.
    EXPECT_TRUE(impostor.Requests("/").empty());
}

TEST_F(HttpTest, KeepsTokensOutOfTheLog) {
    // The token appears next to a copy of itself in the message, nested under a name in other
    // case, in JSON held in a string, in a body cut short and inside a list. Hiding one known
    // member would miss most of these, and the cut body cannot be parsed at all.
    for (const char* body :
         {R"({"token": "s3cret", "msg": "here is s3cret"})", R"({"data": [{"Token": "s3cret"}]})",
          R"({"data": "{\"token\":\"s3cret\"}"})", R"({"token": "s3cret)", R"({"token": ["s3cret"]})"}) {
        AnsweredWith(body);
    }
    StatusUtil::SetAccountToken("s3cret");
    Post({.Url = server.Root(), .Param = NetWorkParam::FeedBackParam("", "text", {}, {})});
    // This shows that requests were logged; with an empty log the next check would prove nothing.
    EXPECT_THAT(Logged(), HasSubstr("[NetworkUtil] Request Success:"));
    EXPECT_THAT(Logged(), Not(HasSubstr("s3cret")));
}

// The message's literal is split after \x9b because a hex escape takes in every hex digit that
// follows, and the 0 of "0m" would become part of it.
TEST_F(HttpTest, KeepsTheServersMessageOnItsOneLineOfTheLog) {
    // A line break and a terminal's codes, to forge a line of the log and hide it: ESC, BEL, CR, LF and the C1 CSI.
    AnsweredWith(nlohmann::json{{"msg",
                                 "ok\x1b[8m\a\r\n[NetworkUtil] Result:500\xc2\x9b"
                                 "0m"}}
                     .dump());
    // The text is kept in a local because the loop below looks at its pieces through string_view.
    const std::string logged = Logged();
    EXPECT_THAT(logged,
                HasSubstr("[NetworkUtil] Message:ok\\u001b[8m\\u0007\\r\\n[NetworkUtil] Result:500\\u009b0m\n"));
    EXPECT_THAT(logged, Not(HasSubstr("\n[NetworkUtil] Result:500")));
    // Each message of the log is one line of it, and none holds a control character.
    for (const std::string_view message : StringUtil::Split(logged, "\n")) {
        // The test by byte finds the codes below 0x20 and DEL. The C1 code is two bytes in UTF-8,
        // both above 0x7F, so it needs the separate check below.
        EXPECT_TRUE(std::ranges::none_of(message, [](unsigned char byte) { return byte < 0x20 || byte == 0x7F; }))
            << message;
        EXPECT_THAT(message, Not(HasSubstr("\xc2\x9b")));
    }
}

TEST_F(HttpTest, RetriesAfterTheInterval) {
    int answers = 0;
    NetworkUtil::SendGetRequest<Reply>(
        {.Url = server.Root(), .Retry = 1, .RetryInterval = 2, .CallBack = [&](auto*) { ++answers; }});
    // The rounds look at about 0, 1.5, 3 and 4.5 seconds. With an interval of 2, the second
    // attempt shows up first in the third round, and the callback comes once, after the last
    // attempt and not after the first.
    for (const auto& [attempts, answered] : {std::pair(1u, 0), {1u, 0}, {2u, 1}, {2u, 1}}) {
        Settle();
        EXPECT_EQ(std::pair(static_cast<unsigned>(server.Requests("/").size()), answers),
                  std::pair(attempts, answered));
        Wait(1.5);
    }
}

TEST_F(HttpTest, QuitEndsATransferWithoutCallingBack) {
    server.AnswerLate("/", "{}");
    // The long timeout and the retries left over make sure that only the restart can end this
    // transfer.
    NetworkUtil::SendGetRequest<Reply>(
        {.Url = server.Root(), .TimeOut = 3600, .Retry = 5, .CallBack = [](auto*) { ADD_FAILURE(); }});
    // The request has to be at the server before the restart, or the test would not cover a
    // transfer under way.
    Until([this] { return !server.Requests("/").empty(); });
    Restart();
    Settle();
}

TEST_F(HttpTest, ADownloadIntoAFileStaysOnlyWhenWhole) {
    const std::string path = Folder() + "/download";
    const auto download = [&](const std::string& where, std::size_t limit) {
        std::optional<WebResponse> ended;
        WebRequest{.url = server.Root() + where, .maxBytes = limit, .saveTo = path}.Send(
            Owner::Run(), [&](const WebResponse& response) { ended = response; });
        Settle();
        return ended.value();
    };
    server.Answer("/ten", "0123456789");
    server.Answer("/refused", "0123456789", 500);
    const WebResponse whole = download("/ten", 10);
    // The limit is inclusive: ten bytes pass with a limit of 10 and fail with 9. The body stays
    // empty because the bytes went to the file.
    EXPECT_EQ(std::tie(whole.result, whole.received, whole.body), std::tuple(WebResponse::Result::Success, 10, ""));
    EXPECT_EQ(FileUtil::Read(path), "0123456789");

    // The whole file from the download above is still there when the first of these fails, so a
    // failure also takes away what an earlier download left at the path.
    for (const auto& [where, limit] : {std::pair("/ten", 9), {"/refused", 10}, {"/missing", 10}}) {
        EXPECT_FALSE(download(where, limit).Succeeded()) << where;
        EXPECT_FALSE(std::filesystem::exists(path)) << where;
    }
    // A directory in the file's place makes saving impossible. That is reported as an error of its
    // own, and the directory must not be removed as a leftover.
    std::filesystem::create_directory(path);
    EXPECT_EQ(download("/ten", 10).result, WebResponse::Result::DataProcessingError);
    EXPECT_TRUE(std::filesystem::is_directory(path));
}

class BackendTest : public ServerTest {
protected:
    void AskForToken() {
        NetworkRequestUtil::AccountToken([this](const std::string& token) { tokens.push_back(token); });
    }

    std::vector<std::string> tokens;
};

TEST_F(BackendTest, RegistersUntilATokenIsStored) {
    // Four calls make three requests. The first two replies bring no usable token, so the next
    // call registers again; the third is stored, and the fourth call is served from it without
    // ever seeing "unasked".
    for (const char* body : {"oops", R"({"token": ""})", R"({"token": "12_ab"})", R"({"token": "unasked"})"}) {
        server.Answer("/api/user/register", body);
        AskForToken();
        Settle();
    }
    EXPECT_THAT(tokens, ElementsAre("", "", "12_ab", "12_ab"));
    const auto requests = server.Requests("/api/user/register");
    ASSERT_EQ(requests.size(), 3u);
    EXPECT_EQ(requests[0].body, "package_name=org.lanterntiles.Game");
    EXPECT_EQ(requests[0].get_header_value("Content-Type"), "application/x-www-form-urlencoded");
    EXPECT_EQ(requests[0].get_header_value("X-CLIENT"), "android/1.0.0");
    EXPECT_FALSE(requests[0].has_header("Accept") || requests[0].has_header("X-COUNTRY"));
}

TEST_F(BackendTest, OverlappingRegistrationsKeepTheFirstToken) {
    server.AnswerLate("/api/user/register", R"({"token": "late"})");
    AskForToken();
    // The held request has to reach the server before the answer is replaced, or it too would get
    // "first".
    Until([this] { return !server.Requests("/api/user/register").empty(); });
    server.Answer("/api/user/register", R"({"token": "first"})");
    AskForToken();
    Until([this] { return !tokens.empty(); });
    server.Release();
    Settle();
    // The slower registration finds a token already stored and hands that to its caller; "late" is
    // dropped, so both callers end up with the same account.
    EXPECT_THAT(tokens, ElementsAre("first", "first"));
}

TEST_F(BackendTest, PostsAnEventWithTheAccountHeaders) {
    server.Answer("/api/user/register", R"({"token": "12_ab"})");
    MobileService::Instance().UUID = "device";
    // No token is stored yet, so the event has to wait for a registration before it can carry
    // "12_ab" in its header.
    NetworkRequestUtil::LogEventToKelport("Notification_click", EventDic{{"taskId", "7"}, {"sTaskId", "9"}});
    Settle();
    const auto request = Only("/api/event");
    EXPECT_EQ(request.body,
              R"({"uuid":"device","clientTimestamp":1772452800,"events":[{"createdAt":1772452800,)"
              R"("eventType":"Notification_click","cliVer":"1.0.0","params":{"taskId":"7","sTaskId":"9"}}]})");
    EXPECT_EQ(request.get_header_value("Content-Type"), "application/json; charset=utf-8");
    EXPECT_EQ(request.get_header_value("X-KXW-SESSION-TOKEN"), "12_ab");
    EXPECT_EQ(request.get_header_value("X-COUNTRY"), "US");
}

TEST_F(BackendTest, KeepsOnlyATokenThatAHeaderCanCarryAsItIs) {
    // Two tokens are too long; the others hold a line break, a space, a DEL and bytes outside
    // ASCII. None of them is stored, so each round registers anew.
    for (const std::string& token :
         {std::string(900'000, 'a'), std::string(2049, 'a'), std::string("12_ab\r\nX-Evil: 1"), std::string("12 ab"),
          std::string("12_\x7f"), std::string("12_\xc3\xa9")}) {
        server.Answer("/api/user/register", nlohmann::json{{"token", token}}.dump());
        AskForToken();
        Settle();
    }
    EXPECT_THAT(tokens, testing::Each(""));
    EXPECT_EQ(StatusUtil::AccountToken(), "");
    NetworkRequestUtil::LogEventToKelport("e", std::nullopt);
    Settle();
    EXPECT_EQ(Only("/api/event").get_header_value("X-KXW-SESSION-TOKEN"), "");

    // One that an older version kept is replaced by the next registration.
    StatusUtil::SetAccountToken(std::string(900'000, 'a'));
    // Three characters and 2045 more make 2048, the longest token that is kept; 2049 was refused
    // above.
    const std::string longest = "12_" + std::string(2045, 'b');
    server.Answer("/api/user/register", nlohmann::json{{"token", longest}}.dump());
    AskForToken();
    Settle();
    EXPECT_EQ(tokens.back(), longest);
    EXPECT_EQ(StatusUtil::AccountToken(), longest);
}

TEST_F(BackendTest, AnEventGoesOutAfterAFailedRegistration) {
    // No answer is set for the registration, so it fails, and the event is still sent. Parameters
    // that are absent are written as null, not left out.
    NetworkRequestUtil::LogEventToKelport("e", std::nullopt);
    Settle();
    EXPECT_THAT(Only("/api/event").body, HasSubstr(R"("params":null)"));
}

}  // namespace
}  // namespace lantern
