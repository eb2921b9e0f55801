/*
 * Shows the app's name and version with links to its documents and store page, and listens for a
 * hidden sequence of taps. `OnOpen` reads the expected sequence from the settings and makes three
 * parts of the panel tappable; each tap goes to `InputEggPassword`, which calls `EggShow` once the
 * whole sequence matches.
 */
#include "screens/about/PanelPopAbout.h"

#include "ads/AdManager.h"
#include "core/config/GameConfig.h"
#include "core/config/Settings.h"
#include "core/config/TestManager.h"
#include "core/status/StatusUtil.h"
#include "core/util/Util.h"
#include "engine/host/Application.h"
#include "events/profile/UserInfoManager.h"
#include "ui/toasts/ToastManager.h"

namespace lantern {

LANTERN_COMPONENT(PanelPopAbout);

namespace {

constexpr std::size_t kUnlockTaps = 8;

/// Empty, so that nothing unlocks, unless the setting holds a whole sequence.
std::vector<PanelPopAbout::EggCode> ReadUnlockSequence() {
    const std::string& digits = RunInstance<Settings>().developerUnlock;
    // Both tests matter: the length has to be exact, and each digit is cast straight to an
    // `EggCode` below. An empty setting gives no error, as it simply turns the unlock off.
    if (digits.size() != kUnlockTaps || digits.find_first_not_of("012") != std::string::npos) {
        if (!digits.empty()) Logger::Error("The setting developerUnlock must be {} digits from 0 to 2", kUnlockTaps);
        return {};
    }
    std::vector<PanelPopAbout::EggCode> sequence;
    for (const char digit : digits) sequence.push_back(static_cast<PanelPopAbout::EggCode>(digit - '0'));
    return sequence;
}

}  // namespace

void PanelPopAbout::OnOpen() {
    WireClose();
    Wire(BtnTerm, [] { Util::OpenURL(GameConfig::URL_Terms()); });
    Wire(BtnPrivacy, [] { Util::OpenURL(GameConfig::URL_Privacy()); });
    Wire(BtnVersionUpdate, [] { Util::OpenURL(GameConfig::URL_Store()); });
    Wire(BtnGDPR, [] { AdManager::Instance().ShouldShowConsentDialog(/*force=*/true); });
    WireHotSpot(PanelPopBase->Object(), EggCode::TitleClick);
    WireHotSpot(BtnIcon->Object(), EggCode::IconClick);
    WireHotSpot(TextContent->Object(), EggCode::AppNameClick);

    BtnGDPR->Object().SetActive(StatusUtil::GDPRShowed() && AdManager::Instance().IsSubjectToGdpr());
    TextContent->LocalizationText("{0} v{1}", Application::kName, Application::kVersion);
    _eggCodeCheatPassword = ReadUnlockSequence();
    // A sequence half entered at an earlier opening does not carry over.
    _eggCodeInput.clear();
}

void PanelPopAbout::WireHotSpot(SceneObject& object, EggCode eggCode) {
    Wire(&object.GetOrAddComponent<Button>(), [this, eggCode] { InputEggPassword(eggCode); });
}

bool PanelPopAbout::InputEggPassword(EggCode eggCode) {
    const std::size_t position = _eggCodeInput.size();
    // Stops at once when the sequence is empty, and ignores further taps after a full match until
    // the panel opens again. It also keeps the index below in range.
    if (position == _eggCodeCheatPassword.size()) return false;
    _eggCodeInput.push_back(eggCode);
    // A wrong tap clears everything and is not itself kept as a first tap, so the next attempt
    // starts with the tap after it.
    if (eggCode != _eggCodeCheatPassword[position]) _eggCodeInput.clear();
    if (_eggCodeInput != _eggCodeCheatPassword) return false;
    EggShow();
    return true;
}

void PanelPopAbout::EggShow() {
    TestManager::Instance().product = false;
    TestManager::Instance().SetShowLog(true);
    ToastManager::Instance().ShowToast(TextData::Of("作弊器已开启"));
    UserInfoManager::Instance().OpenTestManager();
}

}  // namespace lantern
