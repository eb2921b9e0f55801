#pragma once

#include "engine/render/Mesh.h"

struct ImDrawData;

namespace lantern {

/// Adds what Dear ImGui has drawn to a mesh, from the top left of `frame`. A mesh has no scissor, so the triangles
/// are cut to their clip rectangles here.
void AddImGuiDrawing(Mesh& mesh, const ImDrawData& drawing, const SpriteRef& font, const Rect& frame);

}  // namespace lantern
