#pragma once

#include "engine/render/Shadow.h"

namespace lantern {

/// Outlines a text with a ring of copies behind it, of the radius `effectDistance.x`. A wider ring takes more copies.
class TestOutline : public Shadow {
public:
    static constexpr int RENDER_LIMITED = 12;

    /// What the copies fade to, from `effectColor` at the foot of each glyph.
    Color gradualColor = Color::Black();

    /// The number of copies, which each rebuild works out anew.
    int RepeatRender() const { return _repeatRender; }
    void SetRepeatRender(int copies);

    void ModifyMesh(Mesh& mesh) override;
    void Describe(Fields& fields) override;

private:
    /// Turns the vertices from `start` on into one copy, and appends them as they were.
    void CopyPass(std::vector<UIVertex>& vertices, std::size_t start, Vec2 offset, float tallest) const;

    int _repeatRender = 1;
};

}  // namespace lantern
