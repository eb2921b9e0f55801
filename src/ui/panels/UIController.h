#pragma once

#include <algorithm>
#include <string_view>
#include <vector>

#include "ui/panels/PanelHandle.h"

namespace lantern {

/// One stack of panels. Everything that opens a screen or a pop-up does it here:
/// `UIController::TopController().PushPanel<PanelPopAbout>();`
///
/// A controller is dropped when a pop empties it, but stays usable for the rest of that frame.
class UIController : public Lifetime {
public:
    enum class ControllerName { None = -1, Default, Main, Vice };

    /// The last controller of that name, or for `None` the last of all. One is made when there is none.
    static UIController& TopController(ControllerName name = ControllerName::None);

    template <class T>
    static PanelHandle<T> CreateControllerAndShowPanel(ControllerName name, UILevel level, bool animation,
                                                       typename T::Data data = {}, PoppedAction onPopped = {}) {
        return Create(name).PushPanel<T>(level, animation, std::move(data), std::move(onPopped));
    }

    /// Opens the panel on top; one that is already open moves to the top and opens anew. When its layout is missing
    /// the stack stays as it was and the handle is empty. Awaiting the handle waits until the panel has closed.
    template <class T>
    PanelHandle<T> PushPanel(UILevel level = UILevel::PopUI, bool animation = true, typename T::Data data = {},
                             PoppedAction onPopped = {}) {
        const PanelSearchKeys keys{&typeid(T), {}, T::NAME, level, std::move(data)};
        return dynamic_cast<T*>(Push(keys, animation, std::move(onPopped)));
    }
    /// The usual case: an animated pop-up.
    template <class T>
    PanelHandle<T> PushPanel(typename T::Data data, PoppedAction onPopped = {}) {
        return PushPanel<T>(UILevel::PopUI, true, std::move(data), std::move(onPopped));
    }
    PanelHandle<UIPanel> PushPanel(std::string_view panelName, UILevel level = UILevel::PopUI, bool animation = true,
                                   OpenData data = {}, PoppedAction onPopped = {});

    /// Closes the top panel, whichever that is. A panel that means itself calls `CloseSelf`.
    void PopPanel(bool animation = true);
    /// Closes every panel above the named one, or all when it is not here. Only the top one animates and calls back.
    void PopTo(std::string_view panelName, bool animation = true, bool holdController = false);
    template <class T>
    void PopTo(bool animation = true) {
        PopTo(T::NAME, animation);
    }

    /// Removes a panel that lies below the top, at once, with no change of focus and no popped callback.
    void DeletePanel(std::string_view panelName);
    template <class T>
    void DeletePanel() {
        DeletePanel(T::NAME);
    }

    template <class T>
    bool IsPanelShow() const {
        return std::ranges::any_of(_panels, [](UIPanel* panel) { return dynamic_cast<T*>(panel) != nullptr; });
    }
    UIPanel* GetTopPanel() const { return _panels.empty() ? nullptr : _panels.back().Get(); }
    /// Bottom first.
    const std::vector<Ref<UIPanel>>& Panels() const { return _panels; }
    ControllerName Name() const { return _name; }

private:
    friend class UIPanel;

    explicit UIController(ControllerName name) : _name(name) {}
    static UIController& Create(ControllerName name);
    static void DropEmptyControllers();

    UIPanel* Push(const PanelSearchKeys& keys, bool animation, PoppedAction onPopped);
    void Adopt(UIPanel& panel);
    void Unlist(const UIPanel& panel);
    void Discard(UIPanel& panel);
    UIPanel* BelowTop() const { return _panels.size() < 2 ? nullptr : _panels[_panels.size() - 2].Get(); }
    UIPanel* FindBelowTop(std::string_view panelName) const;
    void PopDownTo(UIPanel* target, bool animation, bool holdController);

    ControllerName _name;
    std::vector<Ref<UIPanel>> _panels;
    bool _dropped = false;
};

}  // namespace lantern
