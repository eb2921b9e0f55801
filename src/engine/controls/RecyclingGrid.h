#pragma once

#include "engine/controls/RecyclingList.h"

namespace lantern {

/// A recycling list whose rows hold as many equal cells as fit between its paddings. Derive from `GridAdapter`.
class RecyclingGrid : public RecyclingList {
public:
    Vec2 cellSize{100};

    /// Makes the side paddings equal, in whole units, around the columns that `width` holds after the left padding.
    void CenterColumns(float width);

    void Describe(Fields& fields) override;

protected:
    int Columns() const override;
    void PlaceAcross(SceneObject& root, int column) const override;

private:
    float Pitch() const;
};

}  // namespace lantern
