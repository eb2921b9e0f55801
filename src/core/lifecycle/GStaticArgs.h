#pragma once

#include "core/DrovSingleton.h"

namespace lantern {

/// Flags that last for one run and are never saved.
struct GStaticArgs : DrovSingleton<GStaticArgs> {
    /// True until the collection event has checked its state once.
    bool IsFirstEnterCheckEvent = true;
};

}  // namespace lantern
