#pragma once

#include <optional>
#include <string_view>

#include "services/remote/FirebaseService.h"

namespace lantern {

/// Reads the JSON of "update_popup". Nothing when it is unreadable or announces no version above `ownVersion`.
std::optional<FirebaseService::FirebaseUpdateInfo> ReadUpdateAnnouncement(std::string_view json,
                                                                          std::string_view ownVersion);

}  // namespace lantern
