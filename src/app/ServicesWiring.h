#pragma once

namespace lantern {

/// Plugs in the desktop's services, places the receivers of native messages, and connects what the core has to tell
/// analytics and the native bridge, and what the services have to tell a developer.
void WireServices();

}  // namespace lantern
