#include "ui/panels/PanelBase.h"

#include <algorithm>

#include "engine/host/Device.h"
#include "engine/scene/Fields.h"
#include "services/native/PlatformUtil.h"
#include "ui/extensions/UIExtension.h"
#include "ui/panels/PanelPopBase.h"
#include "ui/panels/UIRoot.h"

namespace lantern {

LANTERN_COMPONENT(PanelBase);
LANTERN_COMPONENT(PanelPopBase);

namespace {
constexpr float kLeastPadBannerHeight = 240;
}

void PanelBase::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("HaveBannerPlaceHolder", HaveBannerPlaceHolder);
}

void PanelBase::Awake() {
    if (ImgBaseDesign) ImgBaseDesign->Object().SetActive(false);
    RTBaseBannerBg->SetActive(HaveBannerPlaceHolder);
    RTBaseTopSafeArea->SetActive(PlatformUtil::HasDisplayCutout());
    RTBaseBottomSafeArea->SetActive(false);
    auto& placeholder = RTBaseBannerBg->GetOrAddComponent<LayoutElement>();
    ScalePlaceholder(placeholder);
    FitBoard(placeholder);
}

/// A banner is so many pixels high, so on a screen with few of them it covers more of the layout.
void PanelBase::ScalePlaceholder(LayoutElement& placeholder) {
    const UIRoot& root = UIRoot::Instance();
    const float screenHeight = std::max(Device::Current().screenSize.y, 1.0f);
    const float factor = std::max(1.0f, root.GetResolution().y / screenHeight * root.GetMatchOnWidthOrHeight());
    placeholder.preferredHeight *= factor;
    placeholder.minHeight *= factor;
    if (PlatformUtil::DeviceType() == GEnum::DeviceType::Pad && placeholder.minHeight < kLeastPadBannerHeight) {
        placeholder.minHeight = placeholder.preferredHeight = kLeastPadBannerHeight;
    }
}

void PanelBase::FitBoard(const LayoutElement& placeholder) {
    const AdaptHeight edges = PlatformUtil::AdaptHeight();
    const float banner = std::max({placeholder.minHeight, placeholder.preferredHeight, edges.BannerAreaHeight});
    RTBaseTopSafeArea->SetHeight(edges.TopSafeAreaHeight);
    RTBaseBannerBg->SetHeight(banner);
    const float top = RTBaseTopSafeArea->ActiveSelf() ? edges.TopSafeAreaHeight : 0;
    UIExtension::Border(*RTBaseBoard, top, HaveBannerPlaceHolder ? banner : 0, 0, 0);
}

}  // namespace lantern
