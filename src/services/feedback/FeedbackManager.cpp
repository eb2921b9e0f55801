#include "services/feedback/FeedbackManager.h"

#include "services/feedback/FeedbackNetWorkUtil.h"

namespace lantern {

void FeedbackManager::RequestToken(Callback callback) const {
    FeedbackNetWorkUtil::RequestToken(
        [callback = std::move(callback)](const std::string& token, const std::string& expiry) {
            const bool granted = !token.empty() && !expiry.empty();
            callback(granted, granted ? token : "");
        });
}

void FeedbackManager::Upload(const std::string& token, const std::string& path, Callback callback) const {
    if (path.empty()) return callback(false, "");
    FeedbackNetWorkUtil::UploadAttach(token, path, std::move(callback));
}

}  // namespace lantern
