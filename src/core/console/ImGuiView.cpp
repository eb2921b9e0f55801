/*
 * Runs one ImGui frame per `Update` and hands the result to the engine as a mesh. The input
 * handlers collect what happens between frames; `FeedInput` passes it on before `NewFrame`,
 * `OnGui` makes the calls, and `Render` leaves the drawing for `BuildMesh`. ImGui keeps its
 * current context in a global and each view owns a context, so the methods that the engine calls
 * select theirs before they use ImGui.
 */
#include "core/console/ImGuiView.h"

#include <algorithm>
#include <utility>

#include <imgui.h>
#include <imgui_internal.h>

#include "core/console/ImGuiMesh.h"
#include "engine/host/Clock.h"
#include "engine/input/Input.h"
#include "engine/resources/Picture.h"
#include "engine/resources/Resources.h"
#include "engine/scene/SceneObject.h"

namespace lantern {
namespace {

/// ImGui sizes a font by its line; this is a size of 18 in the game's font.
constexpr float kLineHeight = 28;

constexpr std::pair<ImGuiKey, Key> kKeys[] = {
    {ImGuiKey_Backspace, Key::Backspace}, {ImGuiKey_Delete, Key::Delete}, {ImGuiKey_LeftArrow, Key::Left},
    {ImGuiKey_RightArrow, Key::Right},    {ImGuiKey_Home, Key::Home},     {ImGuiKey_End, Key::End},
    {ImGuiKey_Enter, Key::Enter},
};

}  // namespace

ImGuiView::ImGuiView() : _context(ImGui::CreateContext(), ImGui::DestroyContext) {
    raycastTarget = true;
}

void ImGuiView::Awake() {
    ImGui::SetCurrentContext(_context.get());
    ImGui::GetIO().IniFilename = nullptr;
    // ImGui looks its keys up in `KeysDown` through this map, so `FeedInput` can index that array
    // by the engine's key values.
    for (const auto& [theirs, ours] : kKeys) ImGui::GetIO().KeyMap[theirs] = static_cast<int>(ours);
    ImGuiStyle& style = ImGui::GetStyle();
    style.WindowPadding = {4, 1};
    style.FramePadding = {4, 0};
    style.WindowMinSize = {1, 1};
    // The engine's atlas filters differently from what ImGui's pre-drawn lines count on.
    style.AntiAliasedLinesUseTex = false;
    LoadFont();
}

void ImGuiView::LoadFont() {
    ImFontAtlas& fonts = *ImGui::GetIO().Fonts;
    if (const auto path = Resources::PathOf("fonts/sairacondensed_medium.ttf")) {
        ImFontConfig config;
        config.OversampleH = 1;
        config.PixelSnapH = true;
        fonts.AddFontFromFileTTF(path->c_str(), kLineHeight, &config);
    }
    Picture picture;
    unsigned char* pixels = nullptr;
    // If no font file was found, the atlas is still empty here and ImGui builds it from its
    // built-in font.
    fonts.GetTexDataAsRGBA32(&pixels, &picture.width, &picture.height);
    picture.rgba.assign(pixels, pixels + static_cast<ptrdiff_t>(picture.width) * picture.height * 4);
    _font = Sprite::FromPicture(std::move(picture));
}

void ImGuiView::OnPointerDown(const PointerEvent& event) {
    _isDown = _wasPressed = true;
    OnDrag(event);
}

void ImGuiView::OnDrag(const PointerEvent& event) {
    const Vec2 local = Object().WorldToLocal(event.WorldPosition());
    _pointer = {local.x - Object().LocalRect().min.x, Object().LocalRect().max.y - local.y};
}

void ImGuiView::ScrollWithWheel() {
    // Uses the notches up, so that they scroll once. One notch moves three lines, 3 * 28 = 84
    // units, and a positive one moves towards the top.
    if (_wheel != 0) ImGui::SetScrollY(ImGui::GetScrollY() - std::exchange(_wheel, 0) * 3 * kLineHeight);
}

void ImGuiView::OnFocusLost() {
    ImGui::SetCurrentContext(_context.get());
    ImGui::ClearActiveID();
}

void ImGuiView::FeedInput() {
    ImGuiIO& io = ImGui::GetIO();
    io.DisplaySize = {Object().Size().x, Object().Size().y};
    // ImGui asserts a step above zero after its first frame, so a step of 0 becomes 0.0001.
    io.DeltaTime = std::max(Clock::UnscaledDeltaTime(), 1e-4f);
    io.MousePos = {_pointer.x, _pointer.y};
    // A press and release before this frame leave `_isDown` false, but `_wasPressed` still reports
    // the button down for one frame; the next reports it up, which completes the click.
    io.MouseDown[0] = std::exchange(_wasPressed, false) || _isDown;
    io.AddInputCharactersUTF8(std::exchange(_typed, "").c_str());
    // A key is down only for the frame after it came; without the reset it would seem held and
    // repeat.
    std::ranges::fill(io.KeysDown, false);
    for (const Key key : std::exchange(_keys, {})) io.KeysDown[static_cast<int>(key)] = true;
}

void ImGuiView::Update() {
    ImGui::SetCurrentContext(_context.get());
    FeedInput();
    ImGui::NewFrame();
    ImGui::SetNextWindowPos({0, 0});
    ImGui::SetNextWindowSize(ImGui::GetIO().DisplaySize);
    ImGui::Begin("View", nullptr, ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoMove);
    OnGui();
    ImGui::End();
    ImGui::Render();
    SetVerticesDirty();

    const bool wantsKeys = ImGui::GetIO().WantTextInput;
    // Acts on a change only. A view that neither has nor wants the focus leaves another's alone.
    if (wantsKeys != (Input::Instance().Focus() == this)) Input::Instance().SetFocus(wantsKeys ? this : nullptr);
}

void ImGuiView::BuildMesh(Mesh& mesh) {
    ImGui::SetCurrentContext(_context.get());
    if (const ImDrawData* drawing = ImGui::GetDrawData()) AddImGuiDrawing(mesh, *drawing, _font, Object().LocalRect());
}

}  // namespace lantern
