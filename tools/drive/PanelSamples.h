#pragma once

#include <functional>
#include <initializer_list>
#include <string_view>
#include <vector>

#include "ui/panels/Panel.h"
#include "ui/panels/UIController.h"

namespace lantern {

/// One way for the `open` command to show a panel.
struct PanelSample {
    std::string_view panel;
    /// Tells a panel's samples apart: `open PanelPopCommon quit`. Without that word the first one is taken.
    std::string_view variant;
    std::function<void()> open;
};

/// `makeData` runs inside the game, so it may first put the managers into a state worth showing.
template <class T>
PanelSample Sample(
    std::function<typename T::Data()> makeData = [] { return typename T::Data{}; }, std::string_view variant = {},
    UILevel level = UILevel::PopUI) {
    return {detail::ClassName<T>(), variant,
            [=] { UIController::TopController().PushPanel<T>(level, true, makeData()); }};
}

/// A constant of this class, in a file of samples/, adds its samples to the driver.
class PanelSamples {
public:
    PanelSamples(std::initializer_list<PanelSample> samples) { Table().insert(Table().end(), samples); }

    static const std::vector<PanelSample>& All() { return Table(); }

private:
    static std::vector<PanelSample>& Table() {
        static std::vector<PanelSample> table;
        return table;
    }
};

}  // namespace lantern
