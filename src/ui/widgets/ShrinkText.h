#pragma once

#include <optional>
#include <string>

#include "engine/text/Text.h"

namespace lantern {

/// A text that fits itself to its box: it steps its size down by 30 % at a time, and when even the smallest size is
/// too large it ends in "...". Few, large steps keep the labels of one screen looking alike.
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

    void Describe(Fields& fields) override;

protected:
    TextLayout Compose() override;

private:
    TextLayout CutToFit(const TextLayout& whole);

    bool _bestFit = true;
    std::optional<int> _minFontSize;
    /// Kept apart from the text, which comes back whole when the box grows.
    std::optional<std::string> _cutText;
};

}  // namespace lantern
