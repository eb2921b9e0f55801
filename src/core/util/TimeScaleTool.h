#pragma once

#include "engine/scene/Component.h"

namespace lantern {

/// A developer's marker for a scene whose time scale is being tried out. It does nothing by itself.
class TimeScaleTool : public Component {
public:
    bool IsRun = true;
};

}  // namespace lantern
