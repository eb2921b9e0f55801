#pragma once

#include <functional>
#include <optional>
#include <string>

#include "services/http/Reply.h"

namespace lantern {

/// The signed requests to the feedback service's file store. Callbacks run on the main thread.
class FeedbackNetWorkUtil {
public:
    struct GetTokenResponsetDataInfo {
        std::string token;
        std::string date_expired;
        void Read(const ReplyReader& reply);
    };
    struct GetTokenResponseData : ResponseData {
        std::optional<GetTokenResponsetDataInfo> data;
        void Read(const ReplyReader& reply) override { reply.Read("data", data); }
    };
    struct UploadAttachResponseDataInfo {
        std::string url;
        void Read(const ReplyReader& reply) { reply.Read("url", url); }
    };
    struct UploadAttachResponseData : ResponseData {
        std::optional<UploadAttachResponseDataInfo> data;
        void Read(const ReplyReader& reply) override { reply.Read("data", data); }
    };
    using UploadCallback = std::function<void(bool success, const std::string& link)>;

    static std::string REQUEST_TOKEN_URL();
    static std::string UPLOAD_FEEDBACK_URL();
    /// The salt of a token request's signature.
    static const std::string& API_KEY();

    /// Gives an upload token and when it expires; both are empty on failure.
    static void RequestToken(std::function<void(const std::string& token, const std::string& expiry)> callback);
    /// A file that cannot be read fails inside the call.
    static void UploadAttach(const std::string& token, const std::string& path, UploadCallback callback);
};

}  // namespace lantern
