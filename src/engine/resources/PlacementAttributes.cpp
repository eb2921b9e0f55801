/*
 * Reads the attributes that place an object and applies them to its pose. Values that an element
 * leaves out are written back unchanged, so several elements can adjust one pose in turn.
 */
#include "engine/resources/PlacementAttributes.h"

#include <algorithm>
#include <array>

namespace lantern {

namespace {

constexpr std::array<std::string_view, 7> kAttributes{"anchor", "pivot", "size", "pos", "inset", "scale", "rotation"};

struct AnchorPreset {
    std::string_view name;
    // The minimum x and y, then the maximum x and y, with y pointing up. Equal values on an axis
    // pin it to a point.
    Vec4 anchors;
};

const std::array<AnchorPreset, 16> kAnchorPresets{{
    {"center", {0.5, 0.5, 0.5, 0.5}},
    {"top", {0.5, 1, 0.5, 1}},
    {"bottom", {0.5, 0, 0.5, 0}},
    {"left", {0, 0.5, 0, 0.5}},
    {"right", {1, 0.5, 1, 0.5}},
    {"top-left", {0, 1, 0, 1}},
    {"top-right", {1, 1, 1, 1}},
    {"bottom-left", {0, 0, 0, 0}},
    {"bottom-right", {1, 0, 1, 0}},
    {"stretch", {0, 0, 1, 1}},
    {"stretch-x", {0, 0.5, 1, 0.5}},
    {"stretch-y", {0.5, 0, 0.5, 1}},
    {"stretch-top", {0, 1, 1, 1}},
    {"stretch-bottom", {0, 0, 1, 0}},
    {"stretch-left", {0, 0, 0, 1}},
    {"stretch-right", {1, 0, 1, 1}},
}};

// Tries a preset's name, then one point, then four numbers. The point (0.5, 1) serves as both
// minimum and maximum and so equals "top". Text that fits none of these fails in Require.
Vec4 ReadAnchors(const XmlElement& element, const std::string& text) {
    const auto* preset = std::ranges::find(kAnchorPresets, text, &AnchorPreset::name);
    if (preset != kAnchorPresets.end()) return preset->anchors;
    if (Vec2 point; ParseValue(text, point)) return {point, point};
    return element.Require<Vec4>("anchor");
}

// The comparisons yield 1 for a pinned axis and 0 for a stretched one: under "stretch-x" a size of
// (100, 40) becomes (0, 40).
void ApplyAnchors(Vec4 anchors, Pose& pose) {
    const Vec2 min(anchors.x, anchors.y);
    const Vec2 max(anchors.z, anchors.w);
    pose.SetAnchors(min, max);
    // Along a stretched axis the object fills its anchors unless it says otherwise.
    pose.SetSizeDelta(pose.SizeDelta() * Vec2(min.x == max.x, min.y == max.y));
}

}  // namespace

bool IsPlacementAttribute(std::string_view name) {
    return std::ranges::find(kAttributes, name) != kAttributes.end();
}

void ApplyPlacementAttributes(const XmlElement& element, Pose& pose) {
    // Anchors must come first, because they clear the size along stretched axes and would
    // otherwise wipe out a `size` given on the same element.
    if (const std::string* anchor = element.Find("anchor")) ApplyAnchors(ReadAnchors(element, *anchor), pose);
    pose.SetPivot(element.Get("pivot", pose.Pivot()));
    pose.SetSizeDelta(element.Get("size", pose.SizeDelta()));
    pose.SetAnchoredPosition(element.Get("pos", pose.AnchoredPosition()));
    if (element.Find("inset")) {
        const auto inset = element.Require<Insets>("inset");
        // Insets count inward from each side, while offsets follow the axes, so right and top
        // change sign.
        pose.SetOffsets({inset.left, inset.bottom}, {-inset.right, -inset.top});
    }
    pose.SetScale(element.Get("scale", pose.Scale()));
    pose.SetRotation(element.Get("rotation", pose.Rotation()));
}

}  // namespace lantern
