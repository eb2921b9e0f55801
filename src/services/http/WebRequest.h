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
        /// The body passed the request's limit, or could not be written to its file.
        DataProcessingError,
    };

    Result result = Result::ConnectionError;
    /// 0 when no answer began.
    int status = 0;
    /// As much of it as arrived, unless it went into a file.
    std::string body;
    /// The length of the body that arrived, wherever it went.
    std::size_t received = 0;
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
    /// When set, the body goes into this file instead, made afresh and readable by its owner only, so that a large
    /// download never sits in memory. The file is deleted unless the transfer succeeds.
    std::string saveTo;
    /// When set, it follows the download from 0 to 1.
    std::shared_ptr<std::atomic<float>> progress;

    /// Calls back once, on the main thread and a later frame, if `owner` is still there. While the device is offline,
    /// and for an address that is refused, that is the next frame.
    void Send(Owner owner, std::function<void(WebResponse& response)> callback) const;
};

}  // namespace lantern
