#pragma once

#include "core/DrovSingleton.h"
#include "engine/resources/Resources.h"

namespace lantern {

/// The loader of widgets that have no manager to load for them.
struct SingletonLoader : DrovSingleton<SingletonLoader> {
    Resources ResLoader;
};

}  // namespace lantern
