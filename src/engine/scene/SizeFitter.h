#pragma once

#include "engine/scene/LayoutPass.h"

namespace lantern {

enum class Fit { None, Min, Preferred };
bool ParseValue(std::string_view text, Fit& value);

/// Gives its object the size that its text, image or group asks for. The object grows about its pivot.
class SizeFitter : public LayoutController {
public:
    Fit horizontalFit = Fit::None;
    Fit verticalFit = Fit::None;

    void Describe(Fields& fields) override;

private:
    void FitSelf(Axis axis) override;
};

}  // namespace lantern
