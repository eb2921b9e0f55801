#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "services/http/Reply.h"
#include "services/http/WebRequest.h"

namespace lantern {

/// The settings of one request whose reply is a `T`.
template <class T = ResponseData>
struct NetworkConfig {
    std::string Url;
    /// A GET checks it but sends no body.
    HttpBody Param;
    NameValues HeaderDic;
    /// Of each attempt as a whole, in seconds.
    int TimeOut = 20;
    /// How many further attempts follow a failed one, and the seconds between them.
    int Retry = 0;
    float RetryInterval = 0;
    /// Gets the reply, or null on any failure. It runs also when the caller has gone, so it captures by `Ref`.
    std::function<void(const T* reply)> CallBack;
};

/// The client for the JSON services. Call it on the main thread; each request calls back there once, on a later frame.
class NetworkUtil {
public:
    using ResponseData = lantern::ResponseData;
    template <class T>
    using Callback = std::type_identity_t<std::function<void(const T* reply)>>;

    static constexpr std::size_t kMaxImageBytes = std::size_t{32} << 20;

    /// The backend's root address.
    static const std::string& requestKelportHead();
    /// Appended to a text before its MD5 digest is taken as a signature.
    static const std::string& MD5Key();
    static bool InternetConnected();

    template <class T>
    static void SendGetRequest(NetworkConfig<T> config) {
        Send(WebRequest::Method::Get, std::move(config));
    }
    template <class T = ResponseData>
    static void SendGetRequest(std::string url, Callback<T> callBack) {
        SendGetRequest<T>({.Url = std::move(url), .CallBack = std::move(callBack)});
    }

    template <class T>
    static void SendPostRequest(NetworkConfig<T> config) {
        Send(WebRequest::Method::Post, std::move(config));
    }
    template <class T = ResponseData>
    static void SendPostRequest(std::string url, HttpBody param, Callback<T> callBack = {}) {
        SendPostRequest<T>(std::move(url), std::move(param), NameValues{}, std::move(callBack));
    }
    template <class T = ResponseData>
    static void SendPostRequest(std::string url, HttpBody param, NameValues headerDic, Callback<T> callBack) {
        SendPostRequest<T>({.Url = std::move(url),
                            .Param = std::move(param),
                            .HeaderDic = std::move(headerDic),
                            .CallBack = std::move(callBack)});
    }

    /// Gives the body of any answer, whatever its status; nothing when none came.
    static void SendGetImageRequest(const std::string& url, std::function<void(std::optional<std::string>)> callBack);

private:
    /// A request with the type of its reply erased.
    struct Call {
        WebRequest request;
        int retriesLeft = 0;
        float retryInterval = 0;
        std::unique_ptr<ResponseData> (*makeReply)() = nullptr;
        std::function<void(const ResponseData*)> answer;
    };

    template <class T>
    static void Send(WebRequest::Method method, NetworkConfig<T> config) {
        Start({{std::move(config.Url), method, std::move(config.HeaderDic), std::move(config.Param), config.TimeOut},
               config.Retry,
               config.RetryInterval,
               []() -> std::unique_ptr<ResponseData> { return std::make_unique<T>(); },
               [callBack = std::move(config.CallBack)](const ResponseData* reply) {
                   if (callBack) callBack(static_cast<const T*>(reply));
               }});
    }

    static void Start(Call call);
    static void Attempt(const std::shared_ptr<Call>& call);
};

}  // namespace lantern
