#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Lifetime.h"

namespace lantern {

/// An attempt passes through `OutOfTime` or `Finish` in the moment that it ends, so no caller sees those two.
enum class FeedbackState { NotStarted, RequestToken, UploadImage, SubmitContent, OutOfTime, Finish };

/// Sends a feedback: an upload token, the pictures, then the record, waiting ten seconds of game time for each. The
/// pop-up keeps one as a member. When it goes, the waits end with it, but an attempt under way runs on to its answer.
class FeedbackSubmission : public Lifetime {
public:
    static constexpr double kWaitSeconds = 10;

    struct Draft {
        std::string text;
        std::string email;
        std::vector<std::string> picturePaths;
    };

    /// Starts an attempt, unless one is under way. `onEnd` is called once: inside this call when the device is offline
    /// with pictures to send, and possibly after the pop-up has gone, so it captures by `Ref`.
    void SubmitProcess(Draft draft, std::function<void(bool sent)> onEnd);
    /// `NotStarted` again by the time `onEnd` is called.
    FeedbackState State() const;

private:
    class Attempt;

    std::shared_ptr<Attempt> _attempt;
};

}  // namespace lantern
