#pragma once

#include <string_view>
#include <vector>

#include "ui/panels/UIPanelTable.h"
#include "ui/panels/UIRoot.h"

namespace lantern {

/// What the rest of the game needs of the interface as a whole: its root, the input blocker and the open panels.
class UIKit {
public:
    static UIRoot& Root() { return UIRoot::Instance(); }
    static UIPanelTable& Table();

    static void InitPointHolder();
    /// False swallows every touch and the back key. Nothing is counted: the last call wins.
    static void SetPointEnable(bool enable);
    static bool IsPointEnabled();

    /// The active panels that are not closing, in hierarchy order.
    static std::vector<UIPanel*> GetOpenPanels();
    /// The last of them, if any.
    static UIPanel* GetTopPanel();
    static UIPanel* GetPanel(std::string_view panelName) { return Table().Find({.GameObjName = panelName}); }
    template <class T>
    static T* GetPanel() {
        return static_cast<T*>(Table().Find({.PanelType = &typeid(T)}));
    }

    /// Gives the back key to the top panel, unless input is blocked.
    static void OnBackKey();

    /// Puts a widget that belongs to no panel under the root, on a layer.
    template <class T>
    static T& AddOnRoot(T& component, UILevel level) {
        component.Object().SetParent(&Root().Object());
        return ChangeLevel(component, level);
    }
    template <class T>
    static T& ChangeLevel(T& component, UILevel level) {
        SetSortingOrder(component.Object(), SortingBase(level));
        return component;
    }
    /// Gives the object a canvas of its own, if it has none, at that order.
    static void SetSortingOrder(SceneObject& object, int order);
};

}  // namespace lantern
