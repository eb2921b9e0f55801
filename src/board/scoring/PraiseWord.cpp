#include "board/scoring/PraiseWord.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include <glm/trigonometric.hpp>

#include "core/language/LanguageService.h"
#include "core/util/StringUtil.h"
#include "engine/scene/Fields.h"
#include "engine/scene/SceneObject.h"
#include "engine/text/GlyphCache.h"

namespace lantern {

LANTERN_COMPONENT(PraiseWord);

namespace {

/// A word's glyphs are drawn on whole pixels, which may add a pixel to its height on the smallest screens: a lower
/// tier stays that much shorter than the word above it, so that it never shows the taller.
constexpr float kPixelOnSmallScreens = 2;

}  // namespace

bool ParseValue(std::string_view text, PraiseTiers& value) {
    value.tiers.clear();
    for (std::size_t start = 0; start < text.size();) {
        const std::size_t end = std::min(text.find(',', start), text.size());
        const std::string_view item = StringUtil::Trim(text.substr(start, end - start));
        const std::size_t space = item.find(' ');
        if (space == std::string_view::npos) return false;
        PraiseTiers::Tier& tier = value.tiers.emplace_back();
        if (!ParseValue(item.substr(0, space), tier.key) ||
            !ParseValue(StringUtil::Trim(item.substr(space)), tier.fontSize)) {
            return false;
        }
        start = end + 1;
    }
    return true;
}

void PraiseWord::Describe(Fields& fields) {
    TextBase::Describe(fields);
    fields("tiers", _tiers);
    fields("tilt", _tilt);
}

TextStyle PraiseWord::OneLine(int fontSize) const {
    TextStyle style = Style();
    style.fontSize = fontSize;
    // A praise broken over two lines, even before its "!", reads as two words.
    style.wrap = false;
    return style;
}

int PraiseWord::FittingSize(std::string_view text, int most) const {
    const Rect box = Object().LocalRect();
    const auto width = [&](int size) { return LayOutText(text, OneLine(size), box).size.x; };
    const float widest = width(most);
    if (widest <= box.Width()) return most;
    // A line grows with its font size all but in proportion, so the first guess is right or one too large.
    int size = std::max(MinFontSize(), static_cast<int>(static_cast<float>(most) * box.Width() / widest));
    while (size > MinFontSize() && width(size) > box.Width()) --size;
    return size;
}

float PraiseWord::DrawnHeight(std::string_view text, int fontSize) const {
    const Rect ink = InkBounds(LayOutText(text, OneLine(fontSize), Object().LocalRect()));
    const float tilt = glm::radians(_tilt);
    return ink.Height() * std::cos(tilt) + ink.Width() * std::abs(std::sin(tilt));
}

int PraiseWord::SizeNoTallerThan(std::string_view text, int most, float height) const {
    const float tallest = DrawnHeight(text, most);
    if (tallest <= height) return most;
    // The ink grows in proportion too, but for the rounding of the glyphs' places.
    int size = std::clamp(static_cast<int>(static_cast<float>(most) * height / tallest) + 1, MinFontSize(), most);
    while (size > MinFontSize() && DrawnHeight(text, size) > height) --size;
    return size;
}

int PraiseWord::TierSize() const {
    const std::optional<GLanguageKey>& own = ShownKey();
    const auto tier = std::ranges::find_if(_tiers.tiers, [&](const auto& each) { return own == each.key; });
    if (tier == _tiers.tiers.end()) return FittingSize(TextToLayOut(), FontSize());
    struct Above {
        int fontSize;
        float height;
    };
    std::optional<Above> above;
    for (auto each = _tiers.tiers.rbegin();; ++each) {
        const std::string text = LanguageService::Instance().GetText(each->key);
        int size = FittingSize(text, above ? std::min(each->fontSize, above->fontSize) : each->fontSize);
        if (above) size = SizeNoTallerThan(text, size, above->height - kPixelOnSmallScreens);
        if (each.base() - 1 == tier) return size;
        above = Above{size, DrawnHeight(text, size)};
    }
}

TextLayout PraiseWord::Compose() {
    return LayOutText(TextToLayOut(), OneLine(TierSize()), Object().LocalRect());
}

}  // namespace lantern
