/*
 * Passes on the sizes set on it as the hint for one axis, without filtering, so negative values
 * reach the reader of the hint as they are.
 */
#include "engine/scene/LayoutElement.h"

#include "engine/scene/Fields.h"

namespace lantern {

LANTERN_COMPONENT(LayoutElement);

SizeHint LayoutElement::Measure(Axis axis) const {
    if (axis == kHorizontal) return {minWidth, preferredWidth, flexibleWidth};
    return {minHeight, preferredHeight, flexibleHeight};
}

void LayoutElement::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("minWidth", minWidth);
    fields("minHeight", minHeight);
    fields("preferredWidth", preferredWidth);
    fields("preferredHeight", preferredHeight);
    fields("flexibleWidth", flexibleWidth);
    fields("flexibleHeight", flexibleHeight);
    // A bool has a float count of 0, so clips cannot blend it as they can the six floats.
    fields("ignoreLayout", ignoreLayout);
}

}  // namespace lantern
