#pragma once

#include <functional>

#include "ui/dialog/PanelPopCommon.h"

namespace lantern {

/// The dialog that the back key opens on a full screen. Its button closes it; its link calls `onQuit`.
PanelPopCommonData QuitQuestion(std::function<void(PanelPopCommon&)> onQuit);

}  // namespace lantern
