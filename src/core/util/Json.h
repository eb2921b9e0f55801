#pragma once

// The whole JSON library with the game's JSON type: include it from source files only.

#include <nlohmann/json.hpp>

#include "core/util/JsonFwd.h"
#include "core/util/OrderedMap.h"
