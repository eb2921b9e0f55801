#include "services/feedback/FeedbackSubmission.h"

#include "core/config/GameConfig.h"
#include "core/status/StatusUtil.h"
#include "engine/motion/Task.h"
#include "services/backend/NetWorkParam.h"
#include "services/feedback/FeedBackData.h"
#include "services/feedback/FeedbackManager.h"
#include "services/http/NetworkUtil.h"

namespace lantern {
namespace {

Task AfterTheWait(Owner, Action action) {
    co_await Delay(FeedbackSubmission::kWaitSeconds);
    action();
}

}  // namespace

/// One try, kept alive by its requests. It never returns to a state, so an answer or a time-out that arrives for a
/// state it has left is simply ignored, and nothing of it can reach the next try.
class FeedbackSubmission::Attempt : public std::enable_shared_from_this<Attempt> {
public:
    Attempt(Owner timers, Draft draft, std::function<void(bool)> onEnd)
        : _timers(std::move(timers)), _draft(std::move(draft)), _onEnd(std::move(onEnd)) {}

    FeedbackState State() const { return _state; }

    void Start() {
        if (_draft.picturePaths.empty()) return SubmitContent();
        if (!NetworkUtil::InternetConnected()) return End(false);
        Enter(FeedbackState::RequestToken, &Attempt::SubmitContent);
        FeedbackManager::Instance().RequestToken(InThisState(&Attempt::OnToken));
    }

private:
    /// A callback that does nothing once the present state has been left.
    template <class... Args>
    std::function<void(Args...)> InThisState(void (Attempt::*step)(Args...)) {
        return [self = shared_from_this(), state = _state, step](Args... args) {
            if (self->_state == state) ((*self).*step)(args...);
        };
    }

    void Enter(FeedbackState state, void (Attempt::*onTimeOut)()) {
        _state = state;
        if (_timers.Alive()) AfterTheWait(_timers, InThisState(onTimeOut));
    }

    /// Without a token the text still goes, without its pictures.
    void OnToken(bool granted, const std::string& token) {
        if (!granted) return SubmitContent();
        Enter(FeedbackState::UploadImage, &Attempt::OnUploadsOver);
        const auto onUploaded = InThisState(&Attempt::OnUploaded);
        for (const std::string& path : _draft.picturePaths) FeedbackManager::Instance().Upload(token, path, onUploaded);
    }

    void OnUploaded(bool /*success*/, const std::string& link) {
        if (!link.empty()) _links.push_back(link);
        if (++_finishedUploads == _draft.picturePaths.size()) OnUploadsOver();
    }

    void OnUploadsOver() { _links.empty() ? End(false) : SubmitContent(); }

    void SubmitContent() {
        const FeedBackData data(FeedBackEntry::FeedBack, _draft.email, _draft.text, _links,
                                {{"lastVersion", StatusUtil::UpdateFromVersion()},
                                 {"upload_Attach", fmt::format("{}/{}", _links.size(), _draft.picturePaths.size())}});
        Enter(FeedbackState::SubmitContent, &Attempt::OnRecordTimedOut);
        NetworkUtil::SendPostRequest(
            GameConfig::FEEDBACK_URL(),
            NetWorkParam::FeedBackParam(data.emailtr, data.contentStr, data.lstUrl, data.otherInfo),
            InThisState(&Attempt::OnRecordAnswered));
    }

    void OnRecordTimedOut() { End(false); }
    void OnRecordAnswered(const ResponseData* reply) { End(reply && !reply->Refused()); }

    void End(bool sent) {
        _state = FeedbackState::NotStarted;
        _onEnd(sent);
    }

    Owner _timers;
    Draft _draft;
    std::function<void(bool)> _onEnd;
    FeedbackState _state = FeedbackState::NotStarted;
    std::vector<std::string> _links;
    std::size_t _finishedUploads = 0;
};

void FeedbackSubmission::SubmitProcess(Draft draft, std::function<void(bool)> onEnd) {
    if (State() != FeedbackState::NotStarted) return;
    // `onEnd` may destroy this object or start the next attempt.
    const auto attempt = std::make_shared<Attempt>(this, std::move(draft), std::move(onEnd));
    _attempt = attempt;
    attempt->Start();
}

FeedbackState FeedbackSubmission::State() const {
    return _attempt ? _attempt->State() : FeedbackState::NotStarted;
}

}  // namespace lantern
