/*
 * Turns ImGui's draw lists into triangles of the engine's mesh. Each command's indices are read
 * three at a time, the corners are converted to the frame's coordinates, and the triangle is cut
 * to the command's clip rectangle, converted in the same way.
 */
#include "core/console/ImGuiMesh.h"

#include <imgui.h>

namespace lantern {
namespace {

using Polygon = std::vector<UIVertex>;

UIVertex Between(UIVertex from, const UIVertex& to, float fraction) {
    from.position += (to.position - from.position) * fraction;
    from.uv0 += (to.uv0 - from.uv0) * fraction;
    from.color = from.color + (to.color - from.color) * fraction;
    return from;
}

/// Keeps the side of the line at `edge` on `axis` to which `inwards` (1 or -1) points.
void Cut(Polygon& polygon, int axis, float edge, float inwards) {
    const size_t count = polygon.size();
    for (size_t index = 0; index < count; ++index) {
        // Copies, not references, because `push_back` below may move the storage. New corners
        // queue up behind the `count` old ones, which are erased at the end.
        const UIVertex from = polygon[index];
        const UIVertex to = polygon[(index + 1) % count];
        const float fromDepth = (from.position[axis] - edge) * inwards;
        const float toDepth = (to.position[axis] - edge) * inwards;
        if (fromDepth >= 0) polygon.push_back(from);
        // Depths of opposite sign mean that this side crosses the edge. With the edge at 10, a
        // side from 4 to 14 has depths -6 and 4, so the fraction is -6 / -10 = 0.6 and the new
        // corner lies at 10. A corner right on the edge has depth 0 and is not doubled.
        if (fromDepth * toDepth < 0) polygon.push_back(Between(from, to, fromDepth / (fromDepth - toDepth)));
    }
    polygon.erase(polygon.begin(), polygon.begin() + static_cast<ptrdiff_t>(count));
}

void AddClipped(Mesh& mesh, Polygon& polygon, const Rect& clip) {
    for (const int axis : {0, 1}) {
        Cut(polygon, axis, clip.min[axis], 1);
        Cut(polygon, axis, clip.max[axis], -1);
    }
    // The cut polygon stays convex, so a fan from its first corner fills it. Fewer than three
    // corners add nothing.
    for (size_t last = 2; last < polygon.size(); ++last) {
        mesh.vertices.insert(mesh.vertices.end(), {polygon[0], polygon[last - 1], polygon[last]});
    }
}

// ImGui counts y downwards from the top: in a frame from (-50, -20) to (50, 20), its (10, 5)
// becomes (-40, 15).
Vec2 Place(float x, float y, const Rect& frame) {
    return {frame.min.x + x, frame.max.y - y};
}

UIVertex Convert(const ImDrawVert& vertex, int sprite, const Rect& frame) {
    const ImVec4 color = ImGui::ColorConvertU32ToFloat4(vertex.col);
    return {.position = Place(vertex.pos.x, vertex.pos.y, frame),
            .color = {color.x, color.y, color.z, color.w},
            .uv0 = {vertex.uv.x, 1 - vertex.uv.y, 0, 0},
            .sprite = sprite};
}

void AddCommand(Mesh& mesh, const ImDrawList& list, const ImDrawCmd& command, int sprite, const Rect& frame) {
    const ImVec4& box = command.ClipRect;
    // Flipping y swaps top and bottom, so the box's lower side `w` gives the minimum and its upper
    // side `y` the maximum.
    const Rect clip{Place(box.x, box.w, frame), Place(box.z, box.y, frame)};
    Polygon polygon;
    for (unsigned index = 0; index < command.ElemCount; ++index) {
        const ImDrawIdx corner = list.IdxBuffer[static_cast<int>(command.IdxOffset + index)];
        polygon.push_back(Convert(list.VtxBuffer[corner], sprite, frame));
        if (polygon.size() < 3) continue;
        AddClipped(mesh, polygon, clip);
        polygon.clear();
    }
}

}  // namespace

void AddImGuiDrawing(Mesh& mesh, const ImDrawData& drawing, const SpriteRef& font, const Rect& frame) {
    const int sprite = mesh.Use(font);
    for (int index = 0; index < drawing.CmdListsCount; ++index) {
        const ImDrawList& list = *drawing.CmdLists[index];
        for (const ImDrawCmd& command : list.CmdBuffer) AddCommand(mesh, list, command, sprite, frame);
    }
}

}  // namespace lantern
