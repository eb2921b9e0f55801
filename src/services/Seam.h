#pragma once

#include <memory>
#include <utility>

#include "engine/host/RunInstance.h"

namespace lantern {

/// Holds the run's one implementation of a plugin's or an outside service's interface. Main thread only.
template <class Interface>
class Seam {
public:
    /// Null while nothing is plugged in, which callers treat as a service that is not available.
    static Interface* Get() { return RunInstance<Seam>()._plug.get(); }

    template <class Implementation, class... Args>
    static Implementation& Plug(Args&&... args) {
        auto plug = std::make_unique<Implementation>(std::forward<Args>(args)...);
        Implementation& plugged = *plug;
        RunInstance<Seam>()._plug = std::move(plug);
        return plugged;
    }

private:
    std::unique_ptr<Interface> _plug;
};

}  // namespace lantern
