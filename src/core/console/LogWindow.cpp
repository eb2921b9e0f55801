/*
 * Draws the console's switch and, while it is on, the filters, a code field and the messages that
 * `Log` holds. `Update` places and sizes the object for the current screen before the base class
 * runs the ImGui frame, which reads that size and calls `OnGui`. The filters act on drawing alone,
 * so turning one back on brings back its messages that are still held.
 */
#include "core/console/LogWindow.h"

#include <limits>
#include <utility>

#include <imgui.h>

#include "core/console/Log.h"
#include "engine/host/Device.h"
#include "engine/scene/Scene.h"

namespace lantern {
namespace {

constexpr float kMargin = 10;
constexpr float kWidth = 450;
constexpr Vec2 kSwitchSize{104, 30};
constexpr size_t kMaxCodeLength = 25;

ImU32 ColorOf(LogType type) {
    if (type == LogType::Warning) return IM_COL32(255, 235, 4, 255);
    return type == LogType::Error || type == LogType::Exception ? IM_COL32(255, 0, 0, 255) : IM_COL32_WHITE;
}

void DrawMessage(const LogInfo& message) {
    ImGui::PushStyleColor(ImGuiCol_Text, ColorOf(message.logType));
    ImGui::TextWrapped("%s", message.logString.c_str());
    ImGui::PopStyleColor();
    ImGui::Separator();
}

}  // namespace

void LogWindow::Awake() {
    ImGuiView::Awake();
    sortingOrder = std::numeric_limits<int>::max();
    Object().SetAnchors({0, 1}, {0, 1});
    Object().SetPivot({0, 1});
}

void LogWindow::Update() {
    // Undoes the scene's scaling. At 2 pixels per unit the scale is 0.5, so the width of 450 takes
    // 225 units, which are 450 pixels.
    const float unitsPerPixel = 1 / Scene::Instance().PixelsPerUnit();
    Object().SetScale(unitsPerPixel);
    Object().SetAnchoredPosition({kMargin * unitsPerPixel, 0});
    Object().SetSize(toggle_on ? Vec2(kWidth, Device::Current().screenSize.y - kMargin) : kSwitchSize);
    ImGuiView::Update();
}

void LogWindow::OnGui() {
    ImGui::Checkbox("ShowLog", &toggle_on);
    if (!toggle_on) return;
    DrawFilters();
    DrawCodeField();
    DrawMessages();
}

void LogWindow::DrawFilters() {
    ImGui::Checkbox("Info", &toggle_info);
    ImGui::SameLine();
    ImGui::Checkbox("Warn", &toggle_warn);
    ImGui::SameLine();
    ImGui::Checkbox("Error", &toggle_error);
    ImGui::SameLine();
    ImGui::Checkbox("Exception", &toggle_exception);
}

void LogWindow::DrawCodeField() {
    if (ImGui::IsMouseClicked(ImGuiMouseButton_Left) && gmCode == kCodePrompt) gmCode.clear();
    // `copy` adds no terminator, so the zero fill and the extra byte provide it even for a code of
    // 25 characters.
    char text[kMaxCodeLength + 1] = {};
    gmCode.copy(text, kMaxCodeLength);
    ImGui::PushStyleColor(ImGuiCol_Text, IM_COL32(0, 255, 0, 255));
    if (ImGui::InputText("##code", text, sizeof text)) gmCode = text;
    ImGui::PopStyleColor();
    ImGui::SameLine();
    // The game has no codes to act on.
    ImGui::Button("Send");
}

void LogWindow::DrawMessages() {
    const Log& log = Log::Instance();
    ImGui::BeginChild("Messages");
    // Must follow `BeginChild`, as it scrolls whichever window is current.
    ScrollWithWheel();
    ImGui::PushStyleVar(ImGuiStyleVar_ItemSpacing, {0, 2});
    // `Messages` returns a copy, so other threads can log while this one draws.
    for (const LogInfo& message : log.Messages()) {
        if (Shows(message.logType)) DrawMessage(message);
    }
    const size_t captured = log.CapturedCount();
    // The exchange stands first so that the count is kept up to date even while following is off;
    // otherwise switching it on would scroll for old messages.
    if (std::exchange(_seenCount, captured) != captured && log.FollowNewLine) ImGui::SetScrollHereY(1);
    ImGui::PopStyleVar();
    ImGui::EndChild();
}

bool LogWindow::Shows(LogType type) const {
    switch (type) {
        case LogType::Log: return toggle_info;
        case LogType::Warning: return toggle_warn;
        case LogType::Error: return toggle_error;
        case LogType::Exception: return toggle_exception;
        case LogType::Assert: break;
    }
    // An assert has no switch of its own, so it is shown whatever the filters say.
    return true;
}

}  // namespace lantern
