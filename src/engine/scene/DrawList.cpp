#include "engine/scene/DrawList.h"

#include <algorithm>
#include <utility>

#include "engine/render/Graphic.h"
#include "engine/scene/Scene.h"

namespace lantern {

const std::vector<DrawItem>& DrawList::Collect() {
    _items.clear();
    Visit(Scene::Instance().Root(), {});
    std::ranges::sort(_items, {}, [](const DrawItem& item) { return std::pair(item.state.order, item.sequence); });
    return _items;
}

void DrawList::Visit(const SceneObject& object, DrawState state) {
    if (!object.ActiveInHierarchy()) return;
    for (const auto& component : object.Components()) {
        if (component->IsActiveAndEnabled()) component->Affect(state);
    }
    for (const auto& component : object.Components()) {
        Graphic* graphic = component->IsActiveAndEnabled() ? component->AsGraphic() : nullptr;
        if (!graphic) continue;
        DrawItem& item = _items.emplace_back(DrawItem{graphic, state, static_cast<int>(_items.size())});
        item.state.order = graphic->sortingOrder.value_or(state.order);
    }
    for (const SceneObject* child : object.Children()) Visit(*child, state);
}

}  // namespace lantern
