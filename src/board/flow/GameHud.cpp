/*
 * Closing the screen ends its level, unless GameManager has meanwhile moved to another screen.
 */
#include "board/flow/GameHud.h"

#include "board/flow/GameManager.h"

namespace lantern {

void GameHud::OnClose() {
    GameManager::Instance().ExitGameOn(*this);
}

}  // namespace lantern
