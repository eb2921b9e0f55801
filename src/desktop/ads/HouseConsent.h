#pragma once

#include <optional>
#include <string>

#include "desktop/ads/AdMailbox.h"

namespace lantern {

class ConsentDialog;

/// The house plugin's consent tool. Consent applies only where the settings say so; the player's answer is kept in the
/// data folder.
class HouseConsent : public Lifetime {
public:
    static bool Applies();
    /// Nothing until the player has answered.
    static std::optional<bool> Answer();
    static void SetAnswer(bool consents);

    /// Tells the game whether consent applies.
    void Init(std::string privacyPolicyLink);
    /// Without `force` only a player who has not answered is asked. Returns whether the dialog was opened.
    bool ShowDialog(bool force);

private:
    AdMailbox _mailbox;
    std::string _privacyPolicyLink;
    Ref<ConsentDialog> _dialog;
};

}  // namespace lantern
