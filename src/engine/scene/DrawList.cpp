/*
 * Turns the active hierarchy into a list of graphics sorted from back to front. `Visit` goes depth
 * first and hands each child a copy of the state that the components above it have changed. An
 * overlay found inside an open layer is set aside with the state it inherited, and `VisitDeferred`
 * visits it once the layer's other descendants are in the list, so its later sequence puts it
 * above them within one order.
 */
#include "engine/scene/DrawList.h"

#include <algorithm>
#include <utility>

#include "engine/render/Graphic.h"
#include "engine/scene/Scene.h"

namespace lantern {

const std::vector<DrawItem>& DrawList::Collect() {
    _items.clear();
    _deferred.clear();
    _openLayers = 0;
    Visit(Scene::Instance().Root(), {});
    std::ranges::sort(_items, {}, [](const DrawItem& item) { return std::pair(item.state.order, item.sequence); });
    return _items;
}

void DrawList::Visit(const SceneObject& object, DrawState state) {
    if (!object.ActiveInHierarchy()) return;
    // A deferred overlay is visited again from the start, so it needs the state from before its
    // own components changed it. Otherwise they would affect it twice.
    const DrawState inherited = state;
    state.layering = DrawState::Layering::Plain;
    for (const auto& component : object.Components()) {
        if (component->IsActiveAndEnabled()) component->Affect(state);
    }
    // `_resumed` lets a deferred overlay through on its second visit. With an outer layer still
    // open it would otherwise be put off again.
    if (state.layering == DrawState::Layering::Overlay && _openLayers > 0 && &object != _resumed) {
        _deferred.push_back({&object, inherited});
        return;
    }
    const bool opensLayer = state.layering == DrawState::Layering::Layer;
    const std::size_t start = _deferred.size();
    _openLayers += opensLayer ? 1 : 0;
    for (const auto& component : object.Components()) {
        Graphic* graphic = component->IsActiveAndEnabled() ? component->AsGraphic() : nullptr;
        if (!graphic) continue;
        DrawItem& item = _items.emplace_back(DrawItem{graphic, state, static_cast<int>(_items.size())});
        item.state.order = graphic->sortingOrder.value_or(state.order);
    }
    for (const SceneObject* child : object.Children()) Visit(*child, state);
    if (!opensLayer) return;
    --_openLayers;
    VisitDeferred(start);
}

void DrawList::VisitDeferred(std::size_t start) {
    const std::size_t end = _deferred.size();
    for (std::size_t i = start; i < end; ++i) {
        // The entry is copied because the visit may append to `_deferred` and move its memory.
        // Entries added from `end` on stay for the enclosing layer.
        const Deferred next = _deferred[i];
        _resumed = next.object;
        Visit(*next.object, next.state);
    }
    _resumed = nullptr;
    _deferred.erase(_deferred.begin() + static_cast<std::ptrdiff_t>(start),
                    _deferred.begin() + static_cast<std::ptrdiff_t>(end));
}

}  // namespace lantern
