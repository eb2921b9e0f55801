/*
 * Reads from an XML element which object in a panel gets which sorting order, and applies it
 * relative to the panel's layer.
 */
#include "ui/panels/SortingOrderObjectSettingData.h"

#include "engine/render/Graphic.h"
#include "engine/resources/XmlElement.h"
#include "engine/scene/Canvas.h"
#include "engine/scene/SceneObject.h"

namespace lantern {

bool ParseValue(std::string_view text, RendererType& value) {
    return ParseEnum(text, value, {"Partical", "Canvas"});
}

SortingOrderObjectSettingData SortingOrderObjectSettingData::Read(const XmlElement& element) {
    element.AllowOnly({"object", "type", "order"});
    // The object and the order must be given, while a missing type means Canvas.
    return {element.Require<std::string>("object"), element.Get("type", RendererType::Canvas),
            element.Require<int>("order")};
}

void SortingOrderObjectSettingData::Apply(SceneObject& panel, int layer) const {
    const SceneObject* object = panel.Search(Object);
    if (!object) return;
    // Partical reaches every graphic in the object's subtree, Canvas only the canvas on the object
    // itself. On layer 100, an order of 5 gives 105 either way.
    if (RendererType == RendererType::Partical) {
        for (Graphic* graphic : object->GetComponentsInChildren<Graphic>())
            graphic->sortingOrder = layer + SortingOrder;
    } else if (auto* canvas = object->GetComponent<Canvas>()) {
        canvas->overrideSorting = true;
        canvas->sortingOrder = layer + SortingOrder;
    }
}

}  // namespace lantern
