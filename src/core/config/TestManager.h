#pragma once

#include "core/DrovMonoSingleton.h"
#include "core/language/GLanguage.h"

namespace lantern {

/// The build switches. They start as the settings have them; only `product` and `ShowLog` change during a run.
class TestManager : public DrovMonoSingleton<TestManager> {
public:
    TestManager();

    /// Off turns the developer features on.
    bool product;
    /// The production backend instead of the test one.
    bool netProduct;
    bool showLog;
    /// Off makes every ad operation do nothing.
    bool showAd;
    /// Use `language`, whatever the player or the device says.
    bool useTestConfig;
    GLanguage language;

    bool ShowLog() const { return showLog; }
    void SetShowLog(bool show);
    /// Applies `showLog` to the log, which the engine and the panels share.
    void ShowLogCheck();

protected:
    void Awake() override;
};

}  // namespace lantern
