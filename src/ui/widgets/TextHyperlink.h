#pragma once

#include <string>
#include <vector>

#include "engine/input/Handlers.h"
#include "ui/widgets/TextBase.h"

namespace lantern {

/// A text in which `<a href="https://...">these words</a>` are coloured and open in the browser when tapped.
class TextHyperlink : public TextBase, public PressHandler {
public:
    TextHyperlink() { raycastTarget = true; }

    void RefreshLocalizationText() override;
    void OnPointerClick(const PointerEvent& event) override;
    void Describe(Fields& fields) override;

protected:
    void Awake() override { TakeLinks(); }

private:
    /// The shown characters [first, end).
    struct Link {
        int first;
        int end;
        std::string address;
    };

    /// Replaces the text's link tags by colour tags, and notes where they were.
    void TakeLinks();
    /// -1 when there is none.
    int CharacterAt(Vec2 localPoint);

    std::string _linkColor = "#1a5fb4";
    std::vector<Link> _links;
    /// The text that `_links` belong to.
    std::string _linkedText;
};

}  // namespace lantern
