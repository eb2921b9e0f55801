#include "ui/panels/PanelBase.h"

#include <algorithm>

#include "engine/host/Device.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Scene.h"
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
    fields("LeastBoardHeight", LeastBoardHeight);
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
    const float bottom = HaveBannerPlaceHolder ? banner : 0;
    UIExtension::Border(*RTBaseBoard, top, bottom, 0, 0);
    ShrinkBoard(top, bottom);
}

/// A tablet's banner is so many pixels, so above a short screen's it leaves less room than on any phone. The board is
/// then laid out as on a taller screen of the same shape, and scaled about its centre into the room.
void PanelBase::ShrinkBoard(float top, float bottom) {
    const Vec2 screen = Scene::Instance().Root().Size();
    const float room = screen.y - top - bottom;
    if (room <= 0 || room >= LeastBoardHeight) return;
    const float scale = room / LeastBoardHeight;
    const Vec2 grown = (Vec2(screen.x / scale, LeastBoardHeight) - Vec2(screen.x, room)) / 2.0f;
    RTBaseBoard->SetOffsets({-grown.x, bottom - grown.y}, {grown.x, grown.y - top});
    RTBaseBoard->SetScale(scale);
}

}  // namespace lantern
