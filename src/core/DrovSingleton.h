#pragma once

#include "engine/host/RunInstance.h"
#include "engine/scene/Lifetime.h"

namespace lantern {

/// The base of the plain managers and services: one for the run, made on first use, on the main thread. A constructor
/// only allocates; loading and wiring belong in `Init`. Being a `Lifetime`, a manager can own work as `this`.
template <class T>
class DrovSingleton : public Lifetime {
public:
    static T& Instance() { return RunInstance<T>(); }
};

}  // namespace lantern
