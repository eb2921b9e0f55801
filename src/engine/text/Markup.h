#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Color.h"

namespace lantern {

/// A text taken apart into what is shown and the colours that its tags give it.
/// `<color=#rrggbb>` and `</color>` may nest; whatever is not such a tag is shown as it stands.
class Markup {
public:
    /// Without `readTags` all of `source` is shown.
    Markup(std::string_view source, bool readTags);

    /// Always well-formed UTF-8.
    const std::string& Plain() const { return _plain; }
    /// The colour of a byte of the plain text, when a tag gives it one.
    std::optional<Color> ColorAt(std::size_t byte) const;
    /// The source up to the end of its first `count` shown characters, with the tags among them closed.
    std::string FirstCharacters(int count) const;

private:
    /// The stretch of the plain text from one tag to the next.
    struct Span {
        std::size_t plainStart = 0;
        std::size_t sourceStart = 0;
        std::optional<Color> color;
        std::size_t openTags = 0;
    };

    const Span& SpanAt(std::size_t byte) const;

    std::string _source;
    std::string _plain;
    std::vector<Span> _spans{1};
};

}  // namespace lantern
