/*
 * Turns expanded SVG into a PNG sprite and a JSON record of its layout. DrawSprite reads the Shape
 * from the root element first, because StretchToPixels then overwrites width and height with pixel
 * counts. Flags are embedded before rendering, and the result is measured, cropped and written.
 * FlagFiles looks for flag links in the plain text without parsing it, and shares FlagFile with
 * the drawing path so that both name the same files.
 */
#include "content/Sprite.h"

#include <array>
#include <cmath>
#include <sstream>

#include <fmt/core.h>
#include <glib.h>
#include <nlohmann/json.hpp>
#include <pugixml.hpp>

#include "content/Picture.h"

namespace lantern::content {
namespace {

// Also finds `xlink:href`, which ends in the same characters.
constexpr std::string_view kFlagLink = "href=\"flag:";
constexpr std::string_view kFlagScheme = "flag:";
constexpr std::string_view kSquareFlag = "square/";
constexpr int kFlagHeight = 384;
constexpr double kLongestSide = 4096;

/// What the root element says about the sprite, in layout units.
struct Shape {
    double width = 0;
    double height = 0;
    double density = 1;
    // Entries 0 and 2 are borders across the width, 1 and 3 down the height.
    std::array<double, 4> slice{};
    bool isTrimmed = true;

    // A width of 10.3 at density 2 comes to 20.6 and rounds to 21 pixels.
    int PixelWidth() const { return static_cast<int>(std::lround(width * density)); }
    int PixelHeight() const { return static_cast<int>(std::lround(height * density)); }
    bool IsSliced() const { return slice != std::array<double, 4>{}; }
};

/// `data-trim="no"` keeps the transparent border, for a picture that others show at its nominal size.
bool ReadTrim(pugi::xml_node root) {
    const std::string_view trim = root.attribute("data-trim").as_string("yes");
    if (trim != "yes" && trim != "no") throw std::runtime_error("the root's data-trim must be yes or no");
    return trim == "yes";
}

// A missing attribute is read from `fallback`, so an empty fallback makes the attribute required.
// Reading stops at the first bad or negative number, and anything left over is refused too: "24px"
// fails because "px" remains.
template <size_t Count>
std::array<double, Count> ReadNumbers(pugi::xml_node root, const char* attribute, const char* fallback) {
    std::istringstream text(root.attribute(attribute).as_string(fallback));
    std::array<double, Count> numbers{};
    bool isSound = true;
    for (double& number : numbers) isSound = isSound && text >> number && number >= 0;
    if (std::string rest; !isSound || text >> rest) {
        throw std::runtime_error(fmt::format("the root's {} must be {} plain number(s)", attribute, Count));
    }
    return numbers;
}

Shape ReadShape(pugi::xml_node root) {
    const Shape shape{ReadNumbers<1>(root, "width", "")[0], ReadNumbers<1>(root, "height", "")[0],
                      ReadNumbers<1>(root, "data-density", "1")[0], ReadNumbers<4>(root, "data-slice", "0 0 0 0"),
                      ReadTrim(root)};
    // The lower limit of 1 also keeps the pixel counts above zero, and Describe divides by them.
    for (const double side : {shape.width * shape.density, shape.height * shape.density}) {
        if (side < 1 || side > kLongestSide) {
            throw std::runtime_error(fmt::format("each side must come to between 1 and {} pixels", kLongestSide));
        }
    }
    // Borders that add up to exactly the full side are allowed and leave no middle.
    if (shape.slice[0] + shape.slice[2] > shape.width || shape.slice[1] + shape.slice[3] > shape.height) {
        throw std::runtime_error("the borders of data-slice overlap");
    }
    return shape;
}

// Removing first leaves one attribute of that name; removing a missing one does nothing.
void SetAttribute(pugi::xml_node node, const char* name, const std::string& value) {
    node.remove_attribute(name);
    node.append_attribute(name) = value.c_str();
}

/// Makes the drawing fill its whole pixels exactly, so that rounding leaves no half-covered edge.
void StretchToPixels(pugi::xml_node root, const Shape& shape) {
    // Without a viewBox, a new width would resize the canvas but not the drawing. The box keeps
    // the layout units, and "none" lets the axes scale apart: 10.3 by 10 at density 2 becomes 21
    // by 20 pixels, a scale of about 2.04 across and 2 down. A root with its own viewBox keeps its
    // own aspect rule.
    if (!root.attribute("viewBox")) {
        SetAttribute(root, "viewBox", fmt::format("0 0 {} {}", shape.width, shape.height));
        SetAttribute(root, "preserveAspectRatio", "none");
    }
    SetAttribute(root, "width", std::to_string(shape.PixelWidth()));
    SetAttribute(root, "height", std::to_string(shape.PixelHeight()));
}

// "de" becomes country-4x3/de.svg and "square/de" becomes country-squared/de.svg.
Path FlagFile(std::string_view name, const Path& flags) {
    if (!name.starts_with(kSquareFlag)) return flags / fmt::format("country-4x3/{}.svg", name);
    return flags / fmt::format("country-squared/{}.svg", name.substr(kSquareFlag.size()));
}

/// A flag goes in as pixels: as markup, its ids and styles would clash with those of the sprite.
std::string FlagAsDataUrl(std::string_view name, const Path& flags) {
    // Multiplying first keeps the integer division exact: 384 * 4 / 3 = 512.
    const int width = name.starts_with(kSquareFlag) ? kFlagHeight : kFlagHeight * 4 / 3;
    const std::string png = Picture::FromSvg(ReadFile(FlagFile(name, flags)), width, kFlagHeight).ToPng();
    const std::unique_ptr<gchar, decltype(&g_free)> text(
        g_base64_encode(reinterpret_cast<const guchar*>(png.data()), png.size()), g_free);
    return fmt::format("data:image/png;base64,{}", text.get());
}

void EmbedFlags(pugi::xml_node root, const Path& flags) {
    for (const pugi::xpath_node& link : root.select_nodes("//image/@*[starts-with(., 'flag:')]")) {
        // `name` points into the attribute's own value, so the data URL must be complete before
        // set_value replaces that value.
        const std::string_view name = std::string_view(link.attribute().value()).substr(kFlagScheme.size());
        link.attribute().set_value(FlagAsDataUrl(name, flags).c_str());
    }
}

Picture Render(const pugi::xml_document& document, const Shape& shape) {
    if (document.select_node("//feDropShadow")) {
        throw std::runtime_error(
            "feDropShadow makes librsvg 2.54 drop the whole element; use feGaussianBlur and feOffset");
    }
    std::ostringstream text;
    // Raw format adds no indentation, which could show up as spaces in SVG text.
    document.save(text, "", pugi::format_raw);
    return Picture::FromSvg(text.str(), shape.PixelWidth(), shape.PixelHeight());
}

std::string Describe(const Shape& shape, const PixelRect& kept, bool isOpaque) {
    // Divides by the rounded pixel count rather than multiplying by 1 / density, so the full 21
    // pixels of a width of 10.3 come back as 10.3.
    const auto across = [&](int pixels) { return pixels * shape.width / shape.PixelWidth(); };
    const auto down = [&](int pixels) { return pixels * shape.height / shape.PixelHeight(); };
    const nlohmann::json record{{"size", {shape.width, shape.height}},
                                {"trim", {across(kept.x), down(kept.y), across(kept.width), down(kept.height)}},
                                {"slice", shape.slice},
                                {"opaque", isOpaque}};
    return record.dump();
}

}  // namespace

std::vector<Path> FlagFiles(std::string_view svg, const Path& flags, const Origin& origin) {
    std::vector<Path> files;
    for (size_t link = svg.find(kFlagLink); link != svg.npos; link = svg.find(kFlagLink)) {
        // Cutting off what has been searched makes the next find move on. A flag shown twice is
        // listed twice.
        svg.remove_prefix(link + kFlagLink.size());
        const std::string_view name = svg.substr(0, svg.find('"'));
        files.push_back(FlagFile(name, flags));
        if (!exists(files.back())) throw ContentError(origin, fmt::format("there is no flag \"{}\"", name));
    }
    return files;
}

std::string DrawSprite(const Expansion& svg, const Path& flags, const Path& file) {
    pugi::xml_document document;
    svg.Parse(document);
    const pugi::xml_node root = document.document_element();
    const Shape shape = ReadShape(root);
    StretchToPixels(root, shape);
    EmbedFlags(root, flags);

    const Picture whole = Render(document, shape);
    const PixelRect ink = whole.InkBounds();
    if (ink.width == 0) throw std::runtime_error("the picture is blank");
    // Slice borders are measured from the edges of the whole picture, so trimming a sliced sprite
    // would shift them.
    const PixelRect kept = shape.IsSliced() || !shape.isTrimmed ? whole.Bounds() : ink;
    const Picture picture = whole.Crop(kept);
    WriteFile(file, picture.ToPng());
    // Opacity is that of the cropped picture, so a transparent border that was trimmed away does
    // not count.
    return Describe(shape, kept, picture.IsOpaque());
}

}  // namespace lantern::content
