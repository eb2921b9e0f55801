#pragma once

#include <string>
#include <string_view>

namespace lantern {

class SceneObject;
struct XmlElement;

enum class RendererType { Partical, Canvas };
bool ParseValue(std::string_view text, RendererType& value);

/// Lifts a part of a panel above or below the panel's own order, wherever in the stack the panel lies.
/// A panel's layout writes it `<sorting object="Sparks" type="Partical" order="2"/>`.
struct SortingOrderObjectSettingData {
    /// The name or path of an object inside the panel.
    std::string Object;
    /// `Canvas` sets the object's canvas, if it has one; `Partical` sets everything at and below it that draws.
    lantern::RendererType RendererType = lantern::RendererType::Canvas;
    int SortingOrder = 0;

    static SortingOrderObjectSettingData Read(const XmlElement& element);
    void Apply(SceneObject& panel, int layer) const;
};

}  // namespace lantern
