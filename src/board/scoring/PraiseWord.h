#pragma once

#include <string_view>
#include <vector>

#include "ui/widgets/TextBase.h"

namespace lantern {

/// The combo's praises, lowest tier first, each with the font size that its word is drawn at when it fits:
/// `"game_praise_1 68, game_praise_2 80"`.
struct PraiseTiers {
    struct Tier {
        GLanguageKey key{};
        int fontSize = 0;
    };
    std::vector<Tier> tiers;
};
bool ParseValue(std::string_view text, PraiseTiers& value);

/// The word of a combo tier's praise. It always stands on one line, at its tier's font size unless that is too wide
/// for its box, and it is never larger than the word of a higher tier, by font size or by the height that it stands
/// as drawn at rest: in every language a grander tier has a word at least as large. All tiers share one box.
/// `<PraiseWord name="Word" key="game_praise_1" tiers="game_praise_1 68, game_praise_2 80" tilt="3"/>`
class PraiseWord : public TextBase {
public:
    /// The largest size, up to `most`, at which `text` fits the box's width on one line; the smallest size when none
    /// does.
    int FittingSize(std::string_view text, int most) const;
    /// How tall `text` stands at `fontSize` as the word is drawn at rest: its ink, tilted, so that a long word stands
    /// taller than a short one of the same height.
    float DrawnHeight(std::string_view text, int fontSize) const;

    void Describe(Fields& fields) override;

protected:
    TextLayout Compose() override;

private:
    TextStyle OneLine(int fontSize) const;
    /// Its tier's size, found from the top tier down, each tier no larger than the one above it.
    int TierSize() const;
    /// The largest size up to `most` at which `text` stands no taller than `height`; the smallest size when none does.
    int SizeNoTallerThan(std::string_view text, int most, float height) const;

    PraiseTiers _tiers;
    /// In degrees, as its clip leaves it.
    float _tilt = 0;
};

}  // namespace lantern
