/*
 * Builds the wait from the panel's OnClosedCallback and a check of whether it has closed.
 */
#include "ui/panels/PanelHandle.h"

namespace lantern {

Completion UntilClosed(UIPanel* panel) {
    return {panel ? &panel->OnClosedCallback : nullptr, [awaited = Ref(panel)] {
                // A panel destroyed meanwhile empties the reference and counts as closed.
                return !awaited || awaited->IsClosed() ? Awaitable::Progress::Done : Awaitable::Progress::Pending;
            }};
}

}  // namespace lantern
