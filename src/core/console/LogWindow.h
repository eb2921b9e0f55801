#pragma once

#include <string>

#include "core/console/ImGuiView.h"
#include "engine/host/Logger.h"

namespace lantern {

/// What the developer console shows: a switch in the top left corner that opens into the filtered list of messages.
/// It is measured in screen pixels, so that it stays readable in a small window.
class LogWindow : public ImGuiView {
public:
    static constexpr const char* kCodePrompt = "Enter GM Code";

    bool toggle_on = false;
    bool toggle_info = true;
    bool toggle_warn = true;
    bool toggle_error = true;
    bool toggle_exception = true;
    std::string gmCode = kCodePrompt;

protected:
    void Awake() override;
    void Update() override;
    void OnGui() override;

private:
    bool Shows(LogType type) const;
    void DrawFilters();
    void DrawCodeField();
    void DrawMessages();

    size_t _seenCount = 0;
};

}  // namespace lantern
