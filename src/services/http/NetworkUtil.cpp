#include "services/http/NetworkUtil.h"

#include <stdexcept>

#include "core/config/GameConfig.h"
#include "core/util/Json.h"
#include "core/util/JsonText.h"
#include "core/util/StringUtil.h"
#include "core/util/Util.h"
#include "engine/host/Device.h"
#include "engine/host/Dispatcher.h"
#include "services/http/TokenFilter.h"

namespace lantern {
namespace {

bool AcceptParam(const HttpBody& param) {
    if (const auto* text = std::get_if<std::string>(&param)) {
        Logger::Info("[NetworkUtil] Json: {}", TokenFilter().HideInText(*text));
    }
    const auto* json = std::get_if<JsonBody>(&param);
    if (!json || json->typeName == "object") return true;
    Logger::Warning("[NetworkUtil] Invalid Param Type: {}", json->typeName);
    return false;
}

/// The body is logged only once it has parsed: before that, nobody can tell where a token stands in it.
void Parse(std::string_view body, ResponseData& reply) {
    const auto json = ReadJsonObject(body);
    TokenFilter filter;
    // The writer escapes what JSON calls a control character; the C1 ones a terminal may still obey.
    Logger::Info("[NetworkUtil] Request Success:{}", StringUtil::EscapeControls(filter.HideIn(json)));
    const ReplyReader reader(json);
    reader.Read("ret", reply.serverRet);
    reader.Read("msg", reply.msg);
    reply.Read(reader);
    reply.ret = 200;
    Logger::Info("[NetworkUtil] Result:{}", reply.ret);
    // Unlike the body above, the text is not written as JSON, so nothing else would keep a server's line breaks and
    // terminal codes out of the log.
    Logger::Info("[NetworkUtil] Message:{}", StringUtil::EscapeControls(filter.HideInText(reply.msg)));
}

/// Logs why not, when the response holds no reply.
bool ReadReply(const WebResponse& response, ResponseData& reply) {
    if (!response.Succeeded()) {
        const bool answered = response.result != WebResponse::Result::ConnectionError;
        Logger::Warning("[NetworkUtil] Request {}Failed:{}", answered ? "" : "Connect ", response.error);
        return false;
    }
    try {
        Parse(response.body, reply);
        return true;
    } catch (const std::invalid_argument& error) {
        Logger::Warning("[NetworkUtil] Request Failed:{}", error.what());
        return false;
    }
}

}  // namespace

const std::string& NetworkUtil::requestKelportHead() {
    return GameConfig::URL_KELPORT_PRODUCT_ROOT();
}

const std::string& NetworkUtil::MD5Key() {
    return GameConfig::MD5_Key();
}

bool NetworkUtil::InternetConnected() {
    const bool connected = Device::Current().networkReachable;
    Logger::Info("[NetworkUtil] Connect: {}", connected ? "True" : "False");
    return connected;
}

void NetworkUtil::Start(Call call) {
    const bool isGet = call.request.method == WebRequest::Method::Get;
    Logger::Info("[NetworkUtil] Send {} Request:{}", isGet ? "Get" : "Post", call.request.url);
    if (AcceptParam(call.request.body)) return Attempt(std::make_shared<Call>(std::move(call)));
    Dispatcher::Instance().Post(Owner::Run(), [answer = std::move(call.answer)] { answer(nullptr); });
}

void NetworkUtil::Attempt(const std::shared_ptr<Call>& call) {
    call->request.Send(Owner::Run(), [call](const WebResponse& response) {
        const auto reply = call->makeReply();
        if (ReadReply(response, *reply)) return call->answer(reply.get());
        if (call->retriesLeft-- <= 0) return call->answer(nullptr);
        Util::Delay(call->retryInterval, [call] { Attempt(call); });
    });
}

void NetworkUtil::SendGetImageRequest(const std::string& url,
                                      std::function<void(std::optional<std::string>)> callBack) {
    Logger::Info("[NetworkUtil] Send Get Image Request:{}", url);
    const WebRequest request{.url = url, .maxBytes = kMaxImageBytes};
    request.Send(Owner::Run(), [url, callBack = std::move(callBack)](WebResponse& response) {
        if (!response.Succeeded() && response.result != WebResponse::Result::ProtocolError) {
            Logger::Warning("[NetworkUtil] Request Failed:{}", response.error);
            return callBack(std::nullopt);
        }
        Logger::Info("[NetworkUtil] Download Success:{}", url);
        Logger::Info("[NetworkUtil] Download Size:{}",
                     response.declaredLength ? std::to_string(*response.declaredLength) : "");
        callBack(std::move(response.body));
    });
}

}  // namespace lantern
