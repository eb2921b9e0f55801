/*
 * Waits for one rating from the bus and then either opens the store and finishes, or animates
 * itself into a feedback form. The form ends by submitting, which swaps this pop-up for a
 * thank-you dialog, or by closing. Each of these ends takes the finish callback out of the data,
 * so it cannot run twice. The top of the play screen stays hidden from OnOpen to OnClose.
 */
#include "screens/rating/PanelPopRate.h"

#include <utility>

#include "core/config/GameConfig.h"
#include "core/status/StatusUtil.h"
#include "screens/hud/PanelGame.h"
#include "services/backend/NetWorkParam.h"
#include "services/backend/NetworkRequestUtil.h"
#include "services/feedback/FeedBackData.h"
#include "services/http/NetworkUtil.h"
#include "services/native/PlatformUtil.h"
#include "ui/dialog/PanelPopCommon.h"

namespace lantern {

LANTERN_COMPONENT(PanelPopRate);

namespace {

constexpr int kAllStars = 5;
constexpr float kFirstActionTime = 0.5f;
constexpr float kSecondActionTime = 0.5f;
constexpr float kStarsYInForm = 280;

// The play screen need not be open; without it there is nothing to hide or show.
void ShowHudTop(bool show) {
    if (auto* hud = UIKit::GetPanel<PanelGame>()) hud->ShowTopGroup(show);
}

/// Nobody waits for the answer: the player is thanked either way.
void PostMessage(const std::string& message) {
    const FeedBackData data(FeedBackEntry::RateUs, {{"lastVersion", StatusUtil::UpdateFromVersion()}}, message);
    NetworkUtil::SendPostRequest(GameConfig::FEEDBACK_URL(), NetWorkParam::FeedBackParam(data.emailtr, data.contentStr,
                                                                                         data.lstUrl, data.otherInfo));
}

PanelPopCommonData Thanks() {
    return {.TitleTextData = TextData::Of(GLanguageKey::rate_thanks_title),
            .ContentTextData = TextData::Of(GLanguageKey::rate_thanks_content),
            .BtnTopConfig = BtnConfig{.BtnTextData = TextData::Of(GLanguageKey::common_ok)},
            .BtnTopCallback = &PanelPopCommon::ClosePanel};
}

}  // namespace

void PanelPopRate::OnOpen() {
    WireClose(&PanelPopRate::Finish);
    Wire(BtnSubmit, &PanelPopRate::OnBtnSubmitClick);
    Listen<GEvent_RateUs>(&PanelPopRate::DealRateResult);
    ScrollInputContent->InputContent->characterLimit = GameConfig::FeedbackCharacterLimit;
    // The record names the player by the account token.
    NetworkRequestUtil::AccountToken();
    ShowHudTop(false);
}

void PanelPopRate::OnClose() {
    ShowHudTop(true);
}

void PanelPopRate::DealRateResult(const GEvent_RateUs& message) {
    // A rating that arrives during closing is dropped, and so is a second one. Otherwise the form
    // could start to build up twice.
    if (IsClosing() || std::exchange(_isDealRate, true)) return;
    StarCount = message.StarCount;
    // Four stars or fewer lead to the form; five go on to the store.
    if (StarCount < kAllStars) return TurnIntoForm();
    PlatformUtil::RateUs();
    Finish();
}

void PanelPopRate::TurnIntoForm() {
    // Out of the way while the stars move; ShowForm brings it back.
    PanelPopBase->BtnClose->Object().SetActive(false);
    // The two fades are joined to the move, so all three run together and the form appears after
    // 0.5 seconds, not 1.5.
    GetSequence()
        .Append(Tween::MoveLocalY(LayoutStar, kStarsYInForm, kFirstActionTime))
        .Join(Tween::FadeGroup(ImgIcon, 0, kFirstActionTime))
        .Join(Tween::FadeGroup(TextContent, 0, kFirstActionTime))
        .AppendCallback([this] { ShowForm(); });
}

void PanelPopRate::ShowForm() {
    PanelPopBase->BtnClose->Object().SetActive(true);
    for (SceneObject* part : {&ScrollInputContent->Object(), &BtnSubmit->Object()}) {
        part->SetActive(true);
        // The part has just become active, so the fade starts from 0 explicitly to keep it from
        // showing at full strength first.
        Tween::FadeGroup(part, 1, kSecondActionTime).From(0);
    }
}

void PanelPopRate::OnBtnSubmitClick() {
    PostMessage(ScrollInputContent->Message());
    // This pop-up is gone before the dialog closes, so the dialog takes the callback over.
    Controller()->PushPanel<PanelPopCommon>(Thanks(), {Owner::Run(), TakeFinishCallBack()});
    // No animation, because the dialog pushed above already takes this pop-up's place.
    CloseSelf(/*animation=*/false);
}

void PanelPopRate::Finish() {
    CloseSelf();
    // Empty when no callback was given or it has been taken already, hence the test before the
    // call.
    if (const Action onFinished = TakeFinishCallBack()) onFinished();
}

Action PanelPopRate::TakeFinishCallBack() {
    // Leaves an empty action behind, so whoever comes second gets nothing to run.
    return std::exchange(mData().FinishCallBack, {});
}

}  // namespace lantern
