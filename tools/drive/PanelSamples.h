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
    /// Puts the game into the sample's state and gives back what pushes the panel, so that a measure of the
    /// opening can leave the set-up out.
    std::function<std::function<void()>()> prepare;
};

/// `makeData` runs inside the game, so it may first put the managers into a state worth showing.
/// `animated` is false for a panel that brings its own entry.
template <class T>
PanelSample Sample(
    std::function<typename T::Data()> makeData = [] { return typename T::Data{}; }, std::string_view variant = {},
    UILevel level = UILevel::PopUI, bool animated = true) {
    return {detail::ClassName<T>(), variant, [=] {
                return [level, animated, data = makeData()] {
                    UIController::TopController().PushPanel<T>(level, animated, data);
                };
            }};
}

/// For a sample whose whole work is its opening.
inline PanelSample Opening(std::string_view panel, std::string_view variant, std::function<void()> open) {
    return {panel, variant, [open = std::move(open)] { return open; }};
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
