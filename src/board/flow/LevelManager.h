#pragma once

#include <map>
#include <memory>
#include <typeindex>

#include "board/levels/LevelData.h"
#include "core/DrovSingleton.h"

namespace lantern {

class LevelBaseController;

/// Keeps the player's place on the ladder of each mode, starts levels and records wins.
/// `T` is the mode: `ClassicLevelData`, `HiddenLevelData` or `TutorialLevelData`.
class LevelManager : public DrovSingleton<LevelManager> {
public:
    LevelManager();
    ~LevelManager();

    /// Drops the level pack that an older version downloaded, and looks for a new one.
    void Init();

    /// Starts the mode's current level on the game screen, which is opened if need be. False when no level was
    /// started; the player has then been told.
    template <class T>
    bool StartLevel(bool autoStart);
    template <class T>
    bool StartLevel(int levelIndex, bool autoStart);
    template <class T>
    bool StartLevel(std::shared_ptr<T> levelData, bool autoStart) {
        return ShowLevel(std::move(levelData), autoStart);
    }

    /// Null when there is no such level.
    template <class T>
    std::shared_ptr<T> GetLevelData(int levelIndex);
    /// Makes it the mode's current level.
    template <class T>
    void RefreshHighestLevel(int levelIndex);
    template <class T>
    void LevelComplete(const T& levelData);
    void ShowNoLevel();

private:
    bool ShowLevel(std::shared_ptr<LevelData> levelData, bool autoStart);

    std::map<std::type_index, std::unique_ptr<LevelBaseController>> _dicLevelBaseController;
};

}  // namespace lantern
