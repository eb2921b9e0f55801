/*
 * Maps each word to an alignment by its position, so the list must follow the enumeration's order.
 */
#include "engine/scene/Alignment.h"

#include "engine/resources/Values.h"

namespace lantern {

bool ParseValue(std::string_view text, Alignment& value) {
    return ParseEnum(
        text, value,
        {"top-left", "top", "top-right", "left", "center", "right", "bottom-left", "bottom", "bottom-right"});
}

}  // namespace lantern
