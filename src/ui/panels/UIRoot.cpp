/*
 * Finds or makes the interface root and manages its layers, the reference resolution and two
 * subscriptions. The resolution lives in the scene, so the setter and getters here hold no copy of
 * it. Layers are kept by level: LayerRoot makes a lacking one, while FindLayerRoot only looks.
 */
#include "ui/panels/UIRoot.h"

#include <fmt/core.h>

#include "core/language/LanguageService.h"
#include "core/lifecycle/LaunchHooks.h"
#include "engine/resources/Layout.h"
#include "engine/scene/Scene.h"
#include "ui/panels/UIKit.h"
#include "ui/widgets/TextBase.h"

namespace lantern {

LANTERN_COMPONENT(UIRoot);

// The remembered handle is tried first, then the scene, so a root already placed there is used
// before a new one is made.
UIRoot& UIRoot::Instance() {
    auto& root = RunInstance<Ref<UIRoot>>();
    if (!root) root = Scene::Instance().Root().GetComponentInChildren<UIRoot>();
    if (!root) root = Instantiate<UIRoot>("UIRoot");
    return *root;
}

void UIRoot::Awake() {
    LaunchHooks::Instance().BackPressed.Add(UntilDestroyed(), &UIKit::OnBackKey);
    // Hidden and pooled texts too, or they would come back in the old language.
    LanguageService::Instance().TextRefreshed.Add(UntilDestroyed(), [] {
        for (TextBase* text : Scene::Instance().Root().GetComponentsInChildren<TextBase>())
            text->RefreshLocalizationText();
    });
}

void UIRoot::SetResolution(float width, float height, float matchOnWidthOrHeight) {
    Scene::Instance().SetReferenceResolution({width, height}, matchOnWidthOrHeight);
}

Vec2 UIRoot::GetResolution() const {
    return Scene::Instance().ReferenceResolution();
}

float UIRoot::GetMatchOnWidthOrHeight() const {
    return Scene::Instance().MatchWidthOrHeight();
}

SceneObject& UIRoot::LayerRoot(UILevel level) {
    // Indexing inserts an empty handle for a new level, so this one test covers first use.
    Ref<SceneObject>& layer = _layerRoots[level];
    if (!layer) {
        layer = Instantiate("UILevelLayer", RTUILayerRoot);
        layer->SetName(fmt::format("RT{}Layer", UILevelName(level)));
    }
    return *layer;
}

SceneObject* UIRoot::FindLayerRoot(UILevel level) const {
    const auto found = _layerRoots.find(level);
    return found == _layerRoots.end() ? nullptr : found->second.Get();
}

}  // namespace lantern
