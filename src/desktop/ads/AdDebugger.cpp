/*
 * Keeps the report text current: `Follow` ties a report to `_refresh`, and emits it once so the
 * text is filled immediately.
 */
#include "desktop/ads/AdDebugger.h"

namespace lantern {

LANTERN_COMPONENT(AdDebugger);

void AdDebugger::Awake() {
    BtnClose->OnClick.Add(this, [this] { Close(); });
}

void AdDebugger::Follow(Owner owner, std::function<std::string()> report) {
    _refresh.Add(std::move(owner), [this, report = std::move(report)] { TextReport->LocalizationText(report()); });
    _refresh.Emit();
}

}  // namespace lantern
