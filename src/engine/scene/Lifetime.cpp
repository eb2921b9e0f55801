/*
 * Raises the `std::logic_error` that following a null `Ref` ends in.
 */
#include "engine/scene/Lifetime.h"

#include <stdexcept>

namespace lantern {

void ThrowEmptyRef() {
    throw std::logic_error("followed a reference that is empty, or whose object was destroyed");
}

}  // namespace lantern
