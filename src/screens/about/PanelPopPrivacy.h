#pragma once

#include "ui/buttons/BtnCommon.h"
#include "ui/panels/Panel.h"

namespace lantern {

struct PanelPopPrivacyData : UIPanelData {};

/// A notice of the terms and the privacy policy, which only Accept closes. No screen opens it at present.
class PanelPopPrivacy : public PopupPanel<PanelPopPrivacy, PanelPopPrivacyData> {
public:
    /// The name by which its layout and the banner's list of exceptions know it.
    static constexpr std::string_view NAME = "PanelPopPersonalize";

    Part<TextBase> TextContent{this, "TextContent"};
    Part<BtnCommon> BtnAccept{this, "BtnAccept"};
    Part<Button> BtnTerm{this, "BtnTerm"};
    Part<Button> BtnPrivacy{this, "BtnPrivacy"};

protected:
    void OnOpen() override;
};

}  // namespace lantern
