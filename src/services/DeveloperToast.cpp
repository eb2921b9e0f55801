/*
 * Texts are emitted at once and not kept for later listeners.
 */
#include "services/DeveloperToast.h"

#include "core/config/TestManager.h"

namespace lantern {

void DeveloperToast::Show(const std::string& text) {
    if (!TestManager::Instance().product) Instance().Shown.Emit(text);
}

}  // namespace lantern
