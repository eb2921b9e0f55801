#pragma once

#include <string_view>
#include <vector>

#include "ui/widgets/TextBase.h"

namespace lantern {

/// The keys of the praises of the tiers above one, separated by spaces.
struct HigherPraises {
    std::vector<GLanguageKey> keys;
};
bool ParseValue(std::string_view text, HigherPraises& value);

/// The word of a combo tier's praise. It always stands on one line, at its font size unless that is too wide for its
/// box, and never larger than the praise of a higher tier would be drawn in the same box: in every language a grander
/// tier has a word at least as large.
/// `<PraiseWord name="Word" key="game_praise_1" higher="game_praise_2 game_praise_3" fontSize="68"/>`
class PraiseWord : public TextBase {
public:
    /// The largest size, up to `most`, at which `text` fits the box's width on one line; the smallest size when none
    /// does.
    int FittingSize(std::string_view text, int most) const;

    void Describe(Fields& fields) override;

protected:
    TextLayout Compose() override;

private:
    TextStyle OneLine(int fontSize) const;

    HigherPraises _higher;
};

}  // namespace lantern
