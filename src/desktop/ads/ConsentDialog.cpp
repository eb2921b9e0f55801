/*
 * Both answer buttons lead to `Answer`, which reports the choice and then closes the dialog, while
 * the policy button opens its link and leaves the dialog open.
 */
#include "desktop/ads/ConsentDialog.h"

#include "core/util/Util.h"

namespace lantern {

LANTERN_COMPONENT(ConsentDialog);

void ConsentDialog::Awake() {
    BtnConsentAccept->OnClick.Add(this, [this] { Answer(true); });
    BtnConsentDecline->OnClick.Add(this, [this] { Answer(false); });
}

void ConsentDialog::OfferPolicy(const std::string& address) {
    // An empty address hides the button.
    BtnConsentPolicy->Object().SetActive(!address.empty());
    BtnConsentPolicy->OnClick.Add(this, [address] { Util::OpenURL(address); });
}

void ConsentDialog::Answer(bool consents) {
    Answered.Emit(consents);
    Close();
}

}  // namespace lantern
