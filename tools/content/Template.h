/// Fills `${name}` placeholders and pastes `<?include?>` parts, remembering where every line of the result came from.
#pragma once

#include <map>

#include "content/Files.h"

namespace pugi {
class xml_document;
}

namespace lantern::content {

using Values = std::map<std::string, std::string, std::less<>>;

/// Replaces `${name}` by its value and `${name:-text}` by its value or, when that is missing or empty, by the text.
/// `origin` is where `text` starts.
std::string Fill(std::string_view text, const Values& values, const Origin& origin);

/// XML put together from several files.
class Expansion {
public:
    /// Takes `text` as it stands.
    Expansion(std::string text, const Path& file);
    /// Expands `file`, taking included parts from the folder `parts`. Comments are dropped.
    Expansion(const Path& file, const Values& values, const Path& parts);

    const std::string& Text() const { return _text; }

    /// Throws, naming the file and line at fault, unless the text is well-formed.
    void Parse(pugi::xml_document& document) const;

private:
    void Paste(const Path& file, const Values& values, int depth);
    void Include(std::string_view arguments, Values values, const Origin& origin, int depth);
    void Append(std::string_view text, const Origin& origin);
    Origin OriginAt(size_t offset) const;

    Path _parts;
    std::string _text;
    std::map<size_t, Origin> _origins;  ///< By the offset at which each stretch of the text starts.
};

}  // namespace lantern::content
