#include "services/feedback/FeedbackNetWorkUtil.h"

#include "core/config/GameConfig.h"
#include "core/config/Settings.h"
#include "core/util/Util.h"
#include "engine/host/Application.h"
#include "services/http/NetworkUtil.h"
#include "services/native/PlatformUtil.h"

namespace lantern {

void FeedbackNetWorkUtil::GetTokenResponsetDataInfo::Read(const ReplyReader& reply) {
    reply.Read("token", token);
    reply.Read("date_expired", date_expired);
}

std::string FeedbackNetWorkUtil::REQUEST_TOKEN_URL() {
    return RunInstance<Settings>().feedbackRoot + "/api/v1/token";
}

std::string FeedbackNetWorkUtil::UPLOAD_FEEDBACK_URL() {
    return RunInstance<Settings>().feedbackRoot + "/api/v1/uploadFeedBackFile";
}

const std::string& FeedbackNetWorkUtil::API_KEY() {
    return RunInstance<Settings>().feedbackApiKey;
}

void FeedbackNetWorkUtil::RequestToken(std::function<void(const std::string&, const std::string&)> callback) {
    const std::string uid = PlatformUtil::GetUUIDInKeychain();
    const std::string package(Application::kIdentifier);
    const FormBody form{
        {{"uid", uid}, {"signature", Util::CalculateMD5Hash(uid + API_KEY() + package)}, {"pkg", package}}};
    NetworkUtil::SendPostRequest<GetTokenResponseData>(
        REQUEST_TOKEN_URL(), form, [callback = std::move(callback)](const GetTokenResponseData* reply) {
            if (!reply || !reply->data) return callback("", "");
            callback(reply->data->token, reply->data->date_expired);
        });
}

void FeedbackNetWorkUtil::UploadAttach(const std::string& token, const std::string& path, UploadCallback callback) {
    std::optional<std::string> bytes = Util::LoadByteFromPath(path, GameConfig::FeedbackImgByteLimit);
    if (!bytes) return callback(false, "");
    MultipartBody body;
    body.parts.push_back({"file", std::move(*bytes), path.substr(path.rfind('/') + 1)});
    body.parts.push_back({"token", token});
    body.parts.push_back({"md5", Util::CalculateMD5Hash(token + NetworkUtil::MD5Key())});
    NetworkUtil::SendPostRequest<UploadAttachResponseData>(
        UPLOAD_FEEDBACK_URL(), std::move(body),
        [callback = std::move(callback)](const UploadAttachResponseData* reply) {
            if (!reply || !reply->data) return callback(false, "");
            callback(true, reply->data->url);
        });
}

}  // namespace lantern
