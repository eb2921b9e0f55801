#pragma once

#include <string>

#include "desktop/ads/AdOverlay.h"
#include "ui/buttons/BtnBehaviour.h"

namespace lantern {

/// Asks the player for consent. Only an answer closes it, and declining is as easy as accepting.
class ConsentDialog : public AdOverlay {
public:
    Part<BtnBehaviour> BtnConsentAccept{this, "BtnConsentAccept"};
    Part<BtnBehaviour> BtnConsentDecline{this, "BtnConsentDecline"};
    Part<BtnBehaviour> BtnConsentPolicy{this, "BtnConsentPolicy"};

    /// Carries whether the player consents; emitted before `Closed`.
    Signal<bool> Answered;

    /// Links to the privacy policy, if it has an address.
    void OfferPolicy(const std::string& address);

protected:
    void Awake() override;
    void OnBackKey() override {}

private:
    void Answer(bool consents);
};

}  // namespace lantern
