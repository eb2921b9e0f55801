#pragma once

namespace lantern {

/// Connects the collection event to the level flow, the pop-ups after a win, and the analytics.
void PlugCollectionEvent();

}  // namespace lantern
