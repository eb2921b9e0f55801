#pragma once

#include "engine/resources/Sprite.h"
#include "engine/scene/SceneObject.h"

namespace lantern {

struct Color;

/// Places and dresses an object, whether it is a widget or a sprite in the world. Whole positions, anchors, size and
/// rotation need no help: they are the object's own `Pose`.
struct SceneObjectExtension {
    /// The nearest of that name at any depth, if there is one.
    static SceneObject* GetChild(SceneObject& object, std::string_view name) { return object.Search(name); }
    /// None when the path leads nowhere, or to an object without a `T`.
    template <class T>
    static T* GetComponent(SceneObject& object, std::string_view childPath) {
        const SceneObject* child = object.Find(childPath);
        return child ? child->GetComponent<T>() : nullptr;
    }
    /// Keeps the local position, rotation and scale.
    static void SetParent(SceneObject& object, SceneObject& parent);

    static void SetLocalPosition(SceneObject& object, Vec2 position) { object.SetLocalPosition(position); }
    static void SetLocalX(SceneObject& object, float x) { object.SetLocalPosition({x, object.LocalPosition().y}); }
    static void SetLocalY(SceneObject& object, float y) { object.SetLocalPosition({object.LocalPosition().x, y}); }
    static void SetAnchoredX(SceneObject& object, float x) {
        object.SetAnchoredPosition({x, object.AnchoredPosition().y});
    }
    static void SetAnchoredY(SceneObject& object, float y) {
        object.SetAnchoredPosition({object.AnchoredPosition().x, y});
    }

    /// 1 is the natural size of either kind.
    static void SetScale(SceneObject& object, float scale);
    static void SetScaleX(SceneObject& object, float scale);
    static void SetScaleY(SceneObject& object, float scale);

    // Each of these leaves alone an object that has nothing to show it with.
    static void SetText(const SceneObject& object, std::string text);
    static void SetSprite(const SceneObject& object, const SpriteRef& sprite);
    static void SetColor(const SceneObject& object, Color color);
    static void SetAlpha(const SceneObject& object, float alpha);
};

}  // namespace lantern
