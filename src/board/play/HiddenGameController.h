#pragma once

#include "board/play/GameController.h"

namespace lantern {

/// The board of the hidden mode, which has a title of its own and cannot be lost. The mode has no levels yet.
class HiddenGameController final : public GameController {
public:
    void CompleteGame() override;

private:
    void InitGameUI() override;
};

}  // namespace lantern
