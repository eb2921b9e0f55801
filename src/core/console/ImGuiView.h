#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/input/Handlers.h"
#include "engine/render/Graphic.h"

struct ImGuiContext;

namespace lantern {

/// Runs Dear ImGui inside its object's rectangle, one unit to an ImGui pixel. To the engine it is a graphic like any
/// other, so it needs no GL of its own, shows in screenshots, and keeps its touches from the game below.
class ImGuiView : public Graphic, public PressHandler, public DragHandler, public WheelHandler, public KeyboardHandler {
public:
    ImGuiView();

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& /*event*/) override { _isDown = false; }
    void OnDrag(const PointerEvent& event) override;
    void OnWheel(Vec2 notches) override { _wheel += notches.y; }
    void OnText(std::string_view text) override { _typed += text; }
    void OnComposition(std::string_view /*text*/) override {}
    void OnKey(Key key) override { _keys.push_back(key); }
    void OnFocusLost() override;

protected:
    /// Makes this frame's ImGui calls, inside a window that fills the view.
    virtual void OnGui() = 0;
    /// Gives the wheel to the current ImGui window. The engine reports no hover from which ImGui could choose one.
    void ScrollWithWheel();

    void Awake() override;
    void Update() override;
    void BuildMesh(Mesh& mesh) override;

private:
    void LoadFont();
    void FeedInput();

    std::unique_ptr<ImGuiContext, void (*)(ImGuiContext*)> _context;
    SpriteRef _font;
    /// From the view's top left, as ImGui counts.
    Vec2 _pointer{-1};
    bool _isDown = false;
    /// Keeps a tap that begins and ends between two frames.
    bool _wasPressed = false;
    float _wheel = 0;
    std::string _typed;
    std::vector<Key> _keys;
};

}  // namespace lantern
