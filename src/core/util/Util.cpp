/*
 * Implements the small helpers that rest on the engine's clock, dispatcher, scene and picture
 * types. The methods keep no state between calls; what a delay needs later travels in its
 * `DelayHandle`, which pairs the timer with the frame it was made in. Bad input ends differently
 * from method to method: `ExtractFigure` throws, the file and picture loaders log and give
 * nothing, `ColorHtmlString` falls back to black, and `ImgId` falls back to a digest.
 */
#include "core/util/Util.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <system_error>

#include <glib.h>
#include <malloc.h>

#include "core/util/FileUtil.h"
#include "core/util/StringUtil.h"
#include "engine/host/Application.h"
#include "engine/host/Clock.h"
#include "engine/host/Dispatcher.h"
#include "engine/resources/Picture.h"
#include "engine/scene/Scene.h"

namespace lantern {
namespace {

constexpr size_t kImgIdLength = 10;
constexpr const char* kEmailPattern = R"(^\s*([A-Za-z0-9_-]+(\.\w+)*@(\w+\.)+\w{2,5})\s*$)";

// Cuts UTF-8 text after `count` characters without splitting one. Continuation bytes (binary
// 10xxxxxx) are not counted, so the search stops at the first byte of the character after the last
// wanted one: "aé" with a count of 1 gives "a".
std::string_view FirstCharacters(std::string_view text, size_t count) {
    const auto isOneTooMany = [&](char byte) { return (byte & 0xC0) != 0x80 && count-- == 0; };
    return {text.begin(), std::ranges::find_if(text, isOneTooMany)};
}

}  // namespace

void DelayHandle::Cancel() const {
    if (Clock::FrameCount() == frame) timer.Cancel();
}

DelayHandle Util::Delay(float seconds, Action callback, bool /*mainThreadCallback*/) {
    return Delay(Owner::Run(), seconds, std::move(callback));
}

DelayHandle Util::Delay(Owner owner, float seconds, Action callback) {
    // Drops any fraction of a millisecond, toward zero: 0.0159 seconds becomes 15 ms.
    const double wholeMilliseconds = std::trunc(seconds * 1000);
    return {AfterRealTime(std::move(owner), wholeMilliseconds / 1000, std::move(callback)), Clock::FrameCount()};
}

void Util::CleanRAM() {
    Dispatcher::Instance().RunInBackground([] { malloc_trim(0); });
}

std::int64_t Util::Timestamp1970Utc() {
    return (Clock::UtcNow() - DateTime::UnixEpoch()).ticks / TimeSpan::kTicksPerSecond;
}

int Util::ExtractFigure(std::string_view text) {
    std::string digits(text);
    // A minus sign goes too, so "-5" gives 5.
    std::erase_if(digits, [](char c) { return c < '0' || c > '9'; });
    if (const auto number = StringUtil::ParseInt(digits)) return *number;
    throw std::invalid_argument(fmt::format("the digits of \"{}\" make no 32-bit number", text));
}

Color Util::ColorHtmlString(std::string_view hex, float alpha) {
    return Color::Parse("#" + std::string(hex)).value_or(Color::Black()).WithAlpha(alpha);
}

Vec2 Util::GetWorldPosition(Vec2 screenPosition) {
    return Scene::Instance().ScreenToWorld(screenPosition);
}

void Util::OpenURL(const std::string& address) {
    Application::Instance().OpenURL(address);
}

std::optional<std::string> Util::LoadByteFromPath(const std::string& path, std::size_t limit) {
    try {
        return FileUtil::Read(path, limit);
    } catch (const std::system_error& error) {
        Logger::Error("TestCase,Load Byte From Path Failed:{}", error.what());
        return std::nullopt;
    }
}

SpriteRef Util::ConvertByteToTexture2D(std::string_view bytes) {
    if (auto picture = Picture::Decode(bytes)) return Sprite::FromPicture(std::move(*picture));
    Logger::Warning("[Util] These {} bytes are not a picture", bytes.size());
    return nullptr;
}

bool Util::IsEmail(std::string_view text) {
    // GLib's \w takes the letters of every script, and unlike std::regex it does not recurse on a long text.
    const std::string address(text);
    // GLib's matching needs valid UTF-8. The check with an explicit length also refuses a null
    // byte, at which the match would otherwise stop reading.
    return g_utf8_validate_len(address.c_str(), address.size(), nullptr) &&
           g_regex_match_simple(kEmailPattern, address.c_str(), GRegexCompileFlags{}, GRegexMatchFlags{});
}

std::string Util::ImgId(std::string_view url) {
    // Without a slash `rfind` gives `npos`, and adding 1 wraps to 0, so the whole text is used.
    // "a/photo_12345.png" gives "photo_1234".
    const std::string_view id = FirstCharacters(url.substr(url.rfind('/') + 1), kImgIdLength);
    // An address that ends in a slash leaves an empty name; it and the folder names "." and ".."
    // take the digest of the whole address instead.
    const bool isFileName = !id.empty() && id != "." && id != ".." && id.find('\0') == std::string_view::npos;
    return isFileName ? std::string(id) : CalculateMD5Hash(url).substr(0, kImgIdLength);
}

}  // namespace lantern
