/*
 * Reports a finished hidden level to GameManager, which needs _levelData to be a HiddenLevelData,
 * and titles the board with the level's index plus one.
 */
#include "board/play/HiddenGameController.h"

#include "board/flow/GameHud.h"
#include "board/flow/GameManager.h"

namespace lantern {

void HiddenGameController::CompleteGame() {
    GameManager::Instance().CompleteGame(static_cast<const HiddenLevelData&>(*_levelData));
}

void HiddenGameController::InitGameUI() {
    GameController::InitGameUI();
    _panelGame->TextLevel->LocalizationText(GLanguageKey::common_level_hidden_number, _levelData->Index + 1);
}

}  // namespace lantern
