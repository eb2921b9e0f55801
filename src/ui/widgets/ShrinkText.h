#pragma once

#include <optional>
#include <string>

#include "engine/text/Text.h"

namespace lantern {

class TextSizeGroup;

/// A text that fits itself to its box: it steps its size down by 30 % at a time, and when even the smallest size is
/// too large it ends in "...". Few, large steps keep the labels of one screen looking alike; a `TextSizeGroup` makes
/// those of one row share a size.
class ShrinkText : public Text {
public:
    bool BestFit() const { return _bestFit; }
    void SetBestFit(bool bestFit);
    /// One step below the font size, unless it has been set.
    int MinFontSize() const;
    void SetMinFontSize(std::optional<int> size);

    /// Whether some of the text is not seen.
    bool IsCut();
    /// The text as it is drawn: with the dots, when it was cut to fit.
    std::string ShownText();

    /// The size that it would take alone in its box: the first step that shows it all, else the smallest.
    int FittedSize() const;

    /// For a text from outside the game, which may be of any length: only as much of it as its box could ever show
    /// is laid out, so that it costs no more than its box does.
    void SetFromOutside(bool fromOutside);
    /// A character to every tenth of an em squared, at the smallest size: more than any box shows.
    int MostCharactersShown() const;
    /// From then on it takes the smallest size that any of the group's texts takes. None leaves it alone.
    void JoinSizeGroup(TextSizeGroup* group);

    void Describe(Fields& fields) override;

protected:
    TextLayout Compose() override;
    bool ComposeOutdated() const override;
    std::string_view TextToLayOut() const override;

private:
    /// What the fitted size was found for.
    struct Fitting {
        std::string text;
        TextStyle style;
        Rect rect;
        std::string language;
        bool bestFit = true;
        int minFontSize = 0;
        bool fromOutside = false;

        bool operator==(const Fitting&) const = default;
    };

    int SizeToCompose() const;
    Fitting CurrentFitting() const;
    TextLayout CutToFit(const TextLayout& whole);

    bool _bestFit = true;
    std::optional<int> _minFontSize;
    bool _fromOutside = false;
    /// Kept apart from the text, which comes back whole when the box grows.
    std::optional<std::string> _cutText;
    Ref<TextSizeGroup> _sizeGroup;
    /// The size of the layout shown.
    int _composedSize = 0;
    mutable std::optional<Fitting> _fitting;
    mutable int _fittedSize = 0;
    /// The layout at the fitted size, until it is composed.
    mutable std::optional<TextLayout> _fittedLayout;
};

}  // namespace lantern
