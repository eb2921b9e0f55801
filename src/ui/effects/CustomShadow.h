#pragma once

#include "engine/render/Shadow.h"

namespace lantern {

/// A text's drop shadow. Having a class of its own tells it from the outline, which is a `Shadow` too.
class CustomShadow : public Shadow {};

}  // namespace lantern
