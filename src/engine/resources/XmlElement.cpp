/*
 * Turns XML text into a tree of elements that own their strings, so neither the text nor the
 * parser's document has to outlive the call. Each element gets its file and line during the
 * conversion, and the failure methods put that place in front of their messages. Text and comments
 * between elements are dropped.
 */
#include "engine/resources/XmlElement.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/core.h>
#include <pugixml.hpp>

namespace lantern {

namespace {

/// Turns offsets into "file:line". They must be asked for in rising order.
class LineCounter {
public:
    LineCounter(std::string_view text, std::string_view fileName) : _text(text), _fileName(fileName) {}

    std::string At(std::ptrdiff_t offset) {
        // Counting resumes where the last call stopped, so the text is scanned once in all. An
        // offset before that point gives the line already reached, and one past the end gives the
        // last line.
        const std::size_t end = std::clamp<std::size_t>(offset, _counted, _text.size());
        _line += std::ranges::count(_text.substr(_counted, end - _counted), '\n');
        _counted = end;
        return fmt::format("{}:{}", _fileName, _line);
    }

private:
    std::string_view _text;
    std::string_view _fileName;
    std::size_t _counted = 0;
    std::ptrdiff_t _line = 1;
};

XmlElement Convert(pugi::xml_node node, LineCounter& lines) {
    // The place is asked for before the children are converted, which keeps the offsets rising as
    // `LineCounter` needs.
    XmlElement element{.tag = node.name(), .where = lines.At(node.offset_debug())};
    for (const pugi::xml_attribute attribute : node.attributes()) {
        element.attributes.push_back({attribute.name(), attribute.value()});
    }
    for (const pugi::xml_node child : node.children()) {
        if (child.type() == pugi::node_element) element.children.push_back(Convert(child, lines));
    }
    return element;
}

}  // namespace

XmlElement XmlElement::Parse(std::string_view text, std::string_view fileName) {
    LineCounter lines(text, fileName);
    pugi::xml_document document;
    const pugi::xml_parse_result result = document.load_buffer(text.data(), text.size());
    if (!result) throw std::runtime_error(fmt::format("{}: {}", lines.At(result.offset), result.description()));
    return Convert(document.document_element(), lines);
}

const std::string* XmlElement::Find(std::string_view name) const {
    // The first of several attributes with the same name wins. The pointer holds only while
    // `attributes` is unchanged.
    const auto found = std::ranges::find(attributes, name, &Attribute::name);
    return found == attributes.end() ? nullptr : &found->value;
}

void XmlElement::Fail(std::string_view message) const {
    throw std::runtime_error(fmt::format("{}: {}", where, message));
}

void XmlElement::FailValue(std::string_view name) const {
    const std::string* text = Find(name);
    // Serves both callers in the header: `Get` fails on a value that does not parse, `Require`
    // also on a missing attribute.
    Fail(text ? fmt::format("bad value {}=\"{}\"", name, *text) : fmt::format("<{}> needs \"{}\"", tag, name));
}

void XmlElement::AllowOnly(std::initializer_list<std::string_view> known) const {
    for (const Attribute& attribute : attributes) {
        if (std::ranges::find(known, attribute.name) != known.end()) continue;
        Fail(fmt::format("<{}> has no attribute \"{}\"", tag, attribute.name));
    }
}

}  // namespace lantern
