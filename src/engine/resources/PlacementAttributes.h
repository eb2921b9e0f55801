#pragma once

#include <string_view>

#include "engine/resources/XmlElement.h"
#include "engine/scene/Pose.h"

namespace lantern {

/// Whether an attribute of that name places an object, rather than setting a component's field.
bool IsPlacementAttribute(std::string_view name);

/// Applies those that `element` has: anchor, pivot, size, pos, inset, scale and rotation.
void ApplyPlacementAttributes(const XmlElement& element, Pose& pose);

}  // namespace lantern
