/*
 * Keeps the player's consent as a word in a file and asks for it with a dialog. `Init` stores the
 * policy link and posts whether consent applies; `ShowDialog` then decides whether to ask. The
 * dialog's answer goes to `SetAnswer`, and its closing is posted to the mailbox.
 */
#include "desktop/ads/HouseConsent.h"

#include <system_error>

#include "ads/bridge/Messages.h"
#include "core/config/Settings.h"
#include "core/lifecycle/DataFolder.h"
#include "core/util/FileUtil.h"
#include "core/util/StringUtil.h"
#include "core/util/Util.h"
#include "desktop/ads/ConsentDialog.h"
#include "engine/host/RunInstance.h"

namespace lantern {
namespace {

/// "true" or "false".
constexpr std::size_t kLargestAnswer = 16;

std::string AnswerPath() {
    return DataFolder::PathOf(DataFolder::kAdConsent);
}

}  // namespace

bool HouseConsent::Applies() {
    return RunInstance<Settings>().consentApplies;
}

std::optional<bool> HouseConsent::Answer() {
    // The missing file is what stands for an unanswered question. Nothing is cached, so a new
    // answer counts from the next call.
    if (!FileUtil::Exists(AnswerPath())) return std::nullopt;
    return StringUtil::ParseBool(Util::LoadByteFromPath(AnswerPath(), kLargestAnswer).value_or(""));
}

void HouseConsent::SetAnswer(bool consents) {
    try {
        FileUtil::Replace(AnswerPath(), consents ? "true" : "false");
    } catch (const std::system_error& error) {
        // The game goes on after a failed write. If no earlier answer was kept, the player counts
        // as not having answered.
        Logger::Warning("[HouseAds] {}", error.what());
    }
}

void HouseConsent::Init(std::string privacyPolicyLink) {
    _privacyPolicyLink = std::move(privacyPolicyLink);
    _mailbox.Post(Messages::CallbackTypeConsentCheckResult, {{Messages::CallbackPropsIsSubjectToGdpr, Applies()}});
}

bool HouseConsent::ShowDialog(bool force) {
    // `force` overrides an earlier answer only; it neither opens a second dialog nor asks where
    // consent does not apply.
    if (!Applies() || _dialog || (!force && Answer().has_value())) return false;
    _dialog = AdOverlay::Open<ConsentDialog>("consentdialog");
    if (!_dialog) return false;
    // The link is empty until `Init` has run, so that call belongs first.
    _dialog->OfferPolicy(_privacyPolicyLink);
    _dialog->Answered.Add(this, SetAnswer);
    _dialog->Closed.Add(this, [this] { _mailbox.Post(Messages::CallbackTypeConsentDialogDismiss); });
    return true;
}

}  // namespace lantern
