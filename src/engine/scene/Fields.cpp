/*
 * Lists a component's values by running its `Describe` on an empty list, and finds the first one
 * with a given name, or null.
 */
#include "engine/scene/Fields.h"

#include <algorithm>

#include "engine/scene/Component.h"

namespace lantern {

Fields Fields::Of(Component& component) {
    Fields fields;
    component.Describe(fields);
    return fields;
}

const Field* Fields::Find(std::string_view name) const {
    const auto found = std::ranges::find(_fields, name, &Field::name);
    return found == _fields.end() ? nullptr : &*found;
}

}  // namespace lantern
