#include "engine/host/Signal.h"

namespace lantern {

template class Signal<>;

}  // namespace lantern
