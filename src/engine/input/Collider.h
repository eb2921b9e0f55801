#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace lantern {

/// Makes its object's rectangle take part in overlap queries while it is enabled.
class Collider : public Component {
public:
    /// Fills `found` with the other enabled colliders whose boxes overlap this one's.
    void FindOverlapping(std::vector<Ref<Collider>>& found) const;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace lantern
