#pragma once

#include <functional>
#include <string>

#include "core/DrovSingleton.h"

namespace lantern {

/// The two steps that put a feedback's pictures into the service's file store.
class FeedbackManager : public DrovSingleton<FeedbackManager> {
public:
    /// The text is empty on failure.
    using Callback = std::function<void(bool success, const std::string& text)>;

    /// Gives the upload token.
    void RequestToken(Callback callback) const;
    /// Gives the picture's link. A file that is not there fails inside the call.
    void Upload(const std::string& token, const std::string& path, Callback callback) const;
};

}  // namespace lantern
