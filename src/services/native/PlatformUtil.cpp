/*
 * Measures the screen for the layouts and hands native requests to AndroidNativeInterface. The
 * device type and the edge heights are worked out on demand and kept in a per-run record once they
 * can be told; before that, callers get a fallback that is not stored. The heights ask for the
 * device type themselves, since a pad gets a different banner.
 */
#include "services/native/PlatformUtil.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/host/Device.h"
#include "engine/host/Dispatcher.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Scene.h"
#include "services/native/AndroidNativeInterface.h"

namespace lantern {
namespace {

constexpr float kLongPhoneAspect = 0.56f;
constexpr float kPadInches = 7;
/// So much of the top inset, in pixels, is left free by the layouts anyway.
constexpr float kTopInsetAllowance = 45;
constexpr float kPadBannerPixels = 184;

struct Measurements {
    GEnum::DeviceType deviceType = GEnum::DeviceType::None;
    std::optional<AdaptHeight> adaptHeight;
};

// Guards the divisions by the screen's height and by the canvas scale, which would be zero without
// a size.
bool HasScreen(const Device& device) {
    return device.screenSize.x > 0 && device.screenSize.y > 0;
}

/// None while the measures that would decide it are unknown.
GEnum::DeviceType CheckDeviceType(const Device& device) {
    if (!HasScreen(device)) return GEnum::DeviceType::None;
    const Vec2 screen = device.screenSize;
    // Width over height: 1080 by 2400 gives 0.45 and is long, 1080 by 1920 gives 0.5625 and is
    // not. This needs no density and comes before the pad test, so a narrow screen of any size is
    // a long phone.
    if (screen.x / screen.y < kLongPhoneAspect) return GEnum::DeviceType::LongPhone;
    if (device.dpi <= 0) return GEnum::DeviceType::None;
    // The diagonal in inches: 1536 by 2048 pixels at 264 dpi is 2560 / 264, about 9.7, hence a
    // pad.
    return std::hypot(screen.x, screen.y) / device.dpi >= kPadInches ? GEnum::DeviceType::Pad
                                                                     : GEnum::DeviceType::Phone;
}

// Pixels per layout unit. Any nonzero match setting takes the height's ratio alone, with no blend
// of the two.
float CanvasScale(Vec2 screen) {
    const Scene& scene = Scene::Instance();
    const Vec2 ratio = screen / scene.ReferenceResolution();
    return scene.MatchWidthOrHeight() != 0 ? ratio.y : ratio.x;
}

AdaptHeight CheckAdaptHeight(const Device& device) {
    const float scale = CanvasScale(device.screenSize);
    const bool isPad = PlatformUtil::DeviceType() == GEnum::DeviceType::Pad;
    // Off a pad, the banner is 50 units high on a 320-unit width, rounded up, plus 4 pixels: a
    // width of 1080 gives 168.75, then 169, then 173. At a scale of 1.5 that is about 115 layout
    // units.
    const float banner = isPad ? kPadBannerPixels : std::ceil(device.screenSize.x / 320 * 50) + 4;
    // Clamped so that a small top inset does not go negative: 30 pixels give 0, and 100 give 55
    // before scaling.
    return {.TopSafeAreaHeight = std::max(device.unsafeMargins.top - kTopInsetAllowance, 0.0f) / scale,
            .BottomSafeAreaHeight = device.unsafeMargins.bottom / scale,
            .BannerAreaHeight = banner / scale};
}

}  // namespace

GEnum::DeviceType PlatformUtil::DeviceType() {
    GEnum::DeviceType& known = RunInstance<Measurements>().deviceType;
    if (known == GEnum::DeviceType::None) known = CheckDeviceType(Device::Current());
    // Phone is the answer here but not the stored value, so a later call measures again.
    return known == GEnum::DeviceType::None ? GEnum::DeviceType::Phone : known;
}

AdaptHeight PlatformUtil::AdaptHeight() {
    auto& known = RunInstance<Measurements>().adaptHeight;
    if (!known && HasScreen(Device::Current())) known = CheckAdaptHeight(Device::Current());
    return known.value_or(lantern::AdaptHeight{});
}

void PlatformUtil::ShareWithText(const std::string& des) {
    AndroidNativeInterface::Inst().ShareText(des);
}

void PlatformUtil::RateUs() {
    AndroidNativeInterface::Inst().RateUs();
}

bool PlatformUtil::HaveNotificatoinPermission() {
    return AndroidNativeInterface::Inst().HaveNotificatoinPermission();
}

void PlatformUtil::RequestNotificationPermission(const TokenReceiver& /*callback*/) {
    AndroidNativeInterface::Inst().RequestNotificationPermission();
}

void PlatformUtil::Vibrate(int time, int effectType) {
    AndroidNativeInterface::Inst().Vibrate(time, effectType);
}

void PlatformUtil::ShowOption() {
    AndroidNativeInterface::Inst().ShowOption();
}

std::string PlatformUtil::GetUUIDInKeychain() {
    return AndroidNativeInterface::Inst().GetUUID();
}

void PlatformUtil::RequestPhotoReadPermission() {
    AndroidNativeInterface::Inst().RequestReadPermission();
}

bool PlatformUtil::HavePhotoReadPermission() {
    return AndroidNativeInterface::Inst().HaveReadPermission();
}

void PlatformUtil::RequestPhotoPermission() {
    AndroidNativeInterface::Inst().RequestWritePermission();
}

bool PlatformUtil::HavePhotoWritePermission() {
    return AndroidNativeInterface::Inst().HaveWritePermission();
}

void PlatformUtil::RefreshScreenShot(const std::string& url, const std::string& /*path*/,
                                     std::string_view /*imageBytes*/) {
    AndroidNativeInterface::Inst().ScanFile(url);
}

void PlatformUtil::PickFromGallery() {
    AndroidNativeInterface::Inst().PickFromGallery();
}

int PlatformUtil::GetBuildCode() {
    return AndroidNativeInterface::Inst().GetBuildCode();
}

std::string PlatformUtil::GetCurrentCountry() {
    return AndroidNativeInterface::Inst().GetCurrentCountry();
}

bool PlatformUtil::HasDisplayCutout() {
    return AndroidNativeInterface::Inst().HasDisplayCutout();
}

void PlatformUtil::IOSPushToken(Owner owner, TokenReceiver calback) {
    // Posted although the answer is known, so the callback runs after this call has returned.
    Dispatcher::Instance().Post(std::move(owner), [calback = std::move(calback)] { calback(""); });
}

std::string PlatformUtil::StreamingAssetsdPath() {
    return Resources::Folder();
}

}  // namespace lantern
