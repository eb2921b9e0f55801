#pragma once

#include "core/language/LanguageService.h"
#include "engine/input/Input.h"
#include "engine/scene/Scene.h"
#include "support/CoreTest.h"
#include "ui/panels/UIKit.h"

namespace lantern {

/// The core with its texts loaded, the interface's root, and a finger.
class UiTest : public CoreTest {
protected:
    UiTest() {
        LanguageService::Instance().Init();
        UIKit::InitPointHolder();
    }

    /// Builds a layout given as text and finds its root's `T`.
    template <class T>
    static T& Make(std::string_view xml) {
        return *Ref(Build(xml).GetComponent<T>());
    }

    void Press(const Component& target) {
        Input::Instance().PointerDown(0, CentreOf(target));
        Frame();
    }
    void Release(const Component& target) {
        Input::Instance().PointerUp(0, CentreOf(target));
        Frame();
    }
    void Tap(const Component& target) {
        Press(target);
        Release(target);
    }
    void Back() {
        Input::Instance().Back();
        Frame();
    }

    static void SwitchTo(GLanguage language) {
        LanguageService::Instance().CurrentLanguage = language;
        LanguageService::Instance().RefreshText();
    }

private:
    static Vec2 CentreOf(const Component& target) {
        return Scene::Instance().WorldToScreen(target.Object().WorldBounds().Center());
    }
};

}  // namespace lantern
