#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/scene/Lifetime.h"
#include "services/http/HttpBody.h"

namespace lantern {

/// How a transfer ended.
struct WebResponse {
    enum class Result {
        Success,
        /// No whole answer came: no connection, an untrusted certificate, a time-out, a refused address.
        ConnectionError,
        /// The status is not 200 to 299.
        ProtocolError,
        /// The body passed the request's limit.
        DataProcessingError,
    };

    Result result = Result::ConnectionError;
    /// 0 when no answer began.
    int status = 0;
    /// As much of it as arrived.
    std::string body;
    std::optional<std::int64_t> declaredLength;
    /// Empty on success.
    std::string error;

    bool Succeeded() const { return result == Result::Success; }
};

/// One HTTP transfer, carried out on a worker. Only http and https addresses are fetched, redirects included;
/// certificates are checked; and a transfer ends at quit.
struct WebRequest {
    enum class Method { Get, Post };

    std::string url;
    Method method = Method::Get;
    NameValues headers;
    /// Only a POST sends it.
    HttpBody body;
    int timeOutSeconds = 20;
    /// The transfer stops once the answer's body passes this many bytes.
    std::size_t maxBytes = std::size_t{1} << 20;
    /// When set, it follows the download from 0 to 1.
    std::shared_ptr<std::atomic<float>> progress;

    /// Calls back once, on the main thread and a later frame, if `owner` is still there. While the device is offline,
    /// and for an address that is refused, that is the next frame.
    void Send(Owner owner, std::function<void(WebResponse& response)> callback) const;
};

}  // namespace lantern
