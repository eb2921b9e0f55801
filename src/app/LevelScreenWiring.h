#pragma once

namespace lantern {

/// Gives the level flow the screens that it opens: the play screen, home and the two pop-ups of a loss.
void PlugLevelScreens();

}  // namespace lantern
