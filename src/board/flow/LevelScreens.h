#pragma once

// The screens that a level opens. They live on higher floors; the app plugs each interface into its `Seam`.

#include <functional>
#include <memory>
#include <optional>

#include "core/config/GEnum.h"
#include "engine/host/Signal.h"
#include "services/Seam.h"

namespace lantern {

class GameHud;
class LevelData;

/// Why the home screen is opened.
enum class BackHomeWay { Default, TutorialHustle, Setting, HustleStart, Hustle, HustleEnd, Preload, Event };

/// The screens without which no level can be played or left.
class LevelScreens {
public:
    virtual ~LevelScreens() = default;

    /// Pushes the game screen on the top controller. Null when it cannot be opened.
    virtual GameHud* PushGame(std::shared_ptr<LevelData> levelData) = 0;
    /// Pushes the home screen on the top controller; `onOpened` runs when its zoom has ended.
    virtual void PushHome(BackHomeWay way, bool checkPop, Action onOpened) = 0;
    /// Pushes the no-more-moves banner over the game screen.
    virtual void PushNoMoreMove(GameHud& hud, Action onCloseComplete) = 0;
    /// Pushes the offer after a loss. The answer is true for a shuffle, false for a restart, and none for neither.
    virtual void PushLossOffer(GameHud& hud, std::function<void(std::optional<bool>)> onAnswer) = 0;
};

/// Asks for a rating after a win. Unplugged, nobody is asked.
class RateScreen {
public:
    virtual ~RateScreen() = default;
    virtual void PushRate(Action onFinished) = 0;
};

/// Celebrates a win, and raises the music that the win has lowered. Unplugged, the next level starts at once.
class CompleteScreen {
public:
    virtual ~CompleteScreen() = default;
    virtual void PushComplete(GameHud& hud, ComboGrade grade, Action onNext) = 0;
};

}  // namespace lantern
