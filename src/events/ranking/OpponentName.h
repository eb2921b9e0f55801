#pragma once

#include <string>

#include "engine/host/DateTime.h"

namespace lantern {

/// The name of an opponent, the same for everyone whose contest started on that date. Empty when the table lacks it.
std::string OpponentName(int id, DateTime start);

}  // namespace lantern
