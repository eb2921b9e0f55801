/*
 * Expands a template and its parts into one XML text that can be traced back to its sources. Paste
 * strips comments, fills placeholders and appends the stretches between includes; for an include
 * it calls Include, which calls Paste again for the part, one level deeper. Append notes the
 * origin of each stretch, and OriginAt searches those notes when Parse has to name the line at
 * fault.
 */
#include "content/Template.h"

#include <algorithm>
#include <optional>

#include <fmt/core.h>
#include <pugixml.hpp>

namespace lantern::content {
namespace {

constexpr int kDeepestInclude = 16;
constexpr std::string_view kIncludeStart = "<?include";
constexpr size_t kNone = std::string_view::npos;

/// Where `offset` lies in a text that starts at `start`.
Origin Advance(const Origin& start, std::string_view text, size_t offset) {
    return {start.file, start.line + static_cast<int>(std::ranges::count(text.substr(0, offset), '\n'))};
}

/// Keeps the line breaks, so that line numbers still hold.
std::string WithoutComments(std::string text) {
    for (size_t start = text.find("<!--"); start != kNone; start = text.find("<!--", start)) {
        const size_t end = text.find("-->", start);
        if (end == kNone) break;
        const auto breaks = std::ranges::count(std::string_view(text).substr(start, end - start), '\n');
        // "a<!--x", a line break, then "y-->b" becomes "a", the break, "b".
        text.replace(start, end + 3 - start, static_cast<size_t>(breaks), '\n');
    }
    return text;
}

// With an empty `a`, `a` gives "" but `a:-x` gives "x"; with no `a` at all, plain `a` gives
// nullopt. The view points into `values` or `placeholder` and lives no longer than they do.
std::optional<std::string_view> LookUp(std::string_view placeholder, const Values& values) {
    const size_t split = placeholder.find(":-");
    const auto value = values.find(placeholder.substr(0, split));
    if (value != values.end() && (split == kNone || !value->second.empty())) return value->second;
    if (split != kNone) return placeholder.substr(split + 2);
    return std::nullopt;
}

void ReadArguments(std::string_view text, Values& values, const Origin& origin) {
    const std::string element = fmt::format("<arguments {}/>", text);
    pugi::xml_document document;
    // Entities stay as written, since the values go back into XML.
    if (!document.load_string(element.c_str(), pugi::parse_minimal | pugi::parse_wconv_attribute)) {
        throw ContentError(origin, "an include takes arguments of the form key=\"value\"");
    }
    for (const pugi::xml_attribute argument : document.first_child().attributes()) {
        // An argument replaces a value of the same name that came from the including file.
        values[argument.name()] = argument.value();
    }
}

}  // namespace

std::string Fill(std::string_view text, const Values& values, const Origin& origin) {
    std::string result;
    size_t done = 0;
    // Searches the input and not the result, so a "${" inside a value is not filled again.
    for (size_t start = text.find("${"); start != kNone; start = text.find("${", done)) {
        // Stopping at a line break keeps an unclosed placeholder from running on to a brace on a
        // later line.
        const size_t end = text.find_first_of("}\n", start);
        if (end == kNone || text[end] != '}') throw ContentError(Advance(origin, text, start), "${ is not closed");
        const std::string_view placeholder = text.substr(start + 2, end - start - 2);
        const auto value = LookUp(placeholder, values);
        if (!value) throw ContentError(Advance(origin, text, start), fmt::format("${{{}}} has no value", placeholder));
        result.append(text.substr(done, start - done)).append(*value);
        done = end + 1;
    }
    return result.append(text.substr(done));
}

Expansion::Expansion(std::string text, const Path& file) : _text(std::move(text)), _origins{{0, {file, 1}}} {}

Expansion::Expansion(const Path& file, const Values& values, const Path& parts) : _parts(parts) {
    Paste(file, values, 0);
}

void Expansion::Parse(pugi::xml_document& document) const {
    const pugi::xml_parse_result result = document.load_buffer(_text.data(), _text.size());
    if (!result) throw ContentError(OriginAt(static_cast<size_t>(result.offset)), result.description());
}

void Expansion::Paste(const Path& file, const Values& values, int depth) {
    Origin origin{file, 1};
    // Filling comes before the search for includes, so placeholders also work in an include's name
    // and arguments. `filled` must outlive `rest`, which views it.
    const std::string filled = Fill(WithoutComments(ReadFile(file)), values, origin);
    std::string_view rest = filled;
    for (size_t start = rest.find(kIncludeStart); start != kNone; start = rest.find(kIncludeStart)) {
        Append(rest.substr(0, start), origin);
        const Origin include = Advance(origin, rest, start);
        const size_t end = rest.find("?>", start);
        if (end == kNone) throw ContentError(include, "the include is not closed by ?>");
        const size_t arguments = start + kIncludeStart.size();
        Include(Trim(rest.substr(arguments, end - arguments)), values, include, depth + 1);
        origin = Advance(origin, rest, end);
        rest.remove_prefix(end + 2);
    }
    Append(rest, origin);
}

// `values` is a copy, so a part's arguments reach the parts nested in it but not the file that
// includes it.
void Expansion::Include(std::string_view arguments, Values values, const Origin& origin, int depth) {
    const std::string name(arguments.substr(0, arguments.find_first_of(" \t\r\n")));
    const Path part = _parts / (name + ".svg");
    if (!exists(part)) throw ContentError(origin, fmt::format("there is no part \"{}\"", name));
    // The template has depth 0 and its parts depth 1, so 16 levels pass and the 17th throws. This
    // is what ends a part that includes itself.
    if (depth > kDeepestInclude) throw ContentError(origin, fmt::format("the part \"{}\" includes itself", name));
    ReadArguments(arguments.substr(name.size()), values, origin);
    Paste(part, values, depth);
}

void Expansion::Append(std::string_view text, const Origin& origin) {
    // Assigns instead of inserting: an empty stretch, as before an include at the very start,
    // leaves the offset unchanged, and the next stretch must replace its entry.
    _origins[_text.size()] = origin;
    _text += text;
}

Origin Expansion::OriginAt(size_t offset) const {
    // Takes the last stretch that starts at or before `offset`: with starts 0, 40 and 90, offset
    // 50 belongs to 40, and the breaks in the 10 characters between are added. The text's first
    // stretch is recorded at 0, so there is an entry to step back to.
    const auto& [start, origin] = *std::prev(_origins.upper_bound(offset));
    return Advance(origin, std::string_view(_text).substr(start), offset - start);
}

}  // namespace lantern::content
