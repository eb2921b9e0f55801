/*
 * Turns a mode and a level index into a running level, and moves the player's saved place when a
 * level starts or is won. The mode is a template argument: its `Mode` specialisation names the
 * level source and the status fields, so the shared code needs few branches. A start loads the
 * data first, then saves the place, then hands the data to the game screen, so an index without a
 * level leaves the saved place alone. A win saves the next index without looking whether such a
 * level exists; the next start finds that out.
 */
#include "board/flow/LevelManager.h"

#include <algorithm>
#include <filesystem>

#include "board/flow/GameHud.h"
#include "board/flow/GameManager.h"
#include "board/flow/LevelHooks.h"
#include "board/levels/LevelPack.h"
#include "board/levels/LevelSources.h"
#include "board/themes/ThemeManager.h"
#include "core/config/GameConfig.h"
#include "core/lifecycle/DataFolder.h"
#include "core/lifecycle/LaunchManager.h"
#include "core/status/StatusBatch.h"
#include "core/status/StatusUtil.h"
#include "services/packs/OnlineResUtil.h"
#include "ui/dialog/PanelPopCommon.h"
#include "ui/panels/UIController.h"
#include "ui/panels/UIKit.h"

namespace lantern {
namespace {

/// Where a mode's levels come from, and where the player's place on its ladder is kept.
template <class T>
struct Mode;

template <>
struct Mode<ClassicLevelData> {
    using Source = LevelClassicController;
    static int Current() { return StatusUtil::CurrentClassicLevelIndex(); }
    static void SetCurrent(int levelIndex) {
        // The comparison needs the old index, so it has to come before the new one is stored.
        // Starting the same level again keeps its tile back.
        if (levelIndex != Current()) {
            // Another level draws another tile back.
            StatusUtil::SetCurrentTileBGThemeIndex(0);
            StatusUtil::SetIsSetRandomTileBGThemeIndex(false);
        }
        // Replaying index 4 with a highest index of 9 makes 4 current, keeps 9 as the highest and
        // emits 10.
        const int highest = std::max(levelIndex, StatusUtil::HighestClassicLevelIndex());
        StatusUtil::SetCurrentClassicLevelIndex(levelIndex);
        StatusUtil::SetHighestClassicLevelIndex(highest);
        LevelHooks::Instance().HighestLevelSet.Emit(highest + 1);
    }
};

// Hidden levels keep a current and a highest index of their own, and touch neither the tile back
// nor the profile's highest level.
template <>
struct Mode<HiddenLevelData> {
    using Source = LevelHiddenController;
    static int Current() { return StatusUtil::CurrentHiddenLevelIndex(); }
    static void SetCurrent(int levelIndex) {
        StatusUtil::SetCurrentHiddenLevelIndex(levelIndex);
        StatusUtil::SetHighestHiddenLevelIndex(std::max(levelIndex, StatusUtil::HighestHiddenLevelIndex()));
    }
};

template <>
struct Mode<TutorialLevelData> {
    using Source = LevelTutorialController;
    static int Current() { return StatusUtil::CurrentTutorialLevelIndex(); }
    /// Entering is enough: a player who leaves the tutorial is not sent back to it.
    static void SetCurrent(int levelIndex) {
        StatusUtil::SetCurrentTutorialLevelIndex(levelIndex);
        StatusUtil::SetIsCompleteTutorial(true);
    }
};

void DropDownloadedLevels() {
    const std::string& levels = GameConfig::LevelPath();
    std::error_code error;
    // With an error code `remove_all` reports a failure instead of throwing, and a missing folder
    // is no failure, so start-up goes on either way.
    if (DataFolder::TryMakeOwnFolder(GameConfig::BaseDataPath())) std::filesystem::remove_all(levels, error);
    if (error) Logger::Error("[LevelManager] Cannot delete {}: {}", levels, error.message());
    StatusUtil::SetDataVersion(StatusConfig::DataVersion());
}

}  // namespace

// Both are defined here because the header only forward-declares `LevelBaseController`, and
// destroying the map's pointers needs the complete type.
LevelManager::LevelManager() = default;
LevelManager::~LevelManager() = default;

void LevelManager::Init() {
    if (LaunchManager::Instance().IsUpdateFromOldVersion) DropDownloadedLevels();
    OnlineResUtil::CheckUpdate(PackHoldsALevel);
}

template <class T>
std::shared_ptr<T> LevelManager::GetLevelData(int levelIndex) {
    // The first request for a mode finds an empty slot and fills it; later requests share that
    // source for as long as the manager lives.
    auto& source = _dicLevelBaseController[typeid(T)];
    if (!source) source = std::make_unique<typename Mode<T>::Source>();
    const auto config = source->GetLevelDataConfig(levelIndex);
    if (!config) return nullptr;
    auto levelData = std::make_shared<T>();
    levelData->Load(levelIndex, *config);
    return levelData;
}

template <class T>
bool LevelManager::StartLevel(bool autoStart) {
    return StartLevel<T>(Mode<T>::Current(), autoStart);
}

template <class T>
bool LevelManager::StartLevel(int levelIndex, bool autoStart) {
    std::shared_ptr<T> levelData = GetLevelData<T>(levelIndex);
    if (!levelData) {
        ShowNoLevel();
        return false;
    }
    // A start makes many assignments, and each write of the file can cost milliseconds.
    const StatusBatch batch;
    RefreshHighestLevel<T>(levelIndex);
    // The theme is asked for by level number, counted from 1, while indexes count from 0.
    if constexpr (std::is_same_v<T, ClassicLevelData>)
        ThemeManager::Instance().GetRandomGameBgThemeIndex(levelIndex + 1);
    // The batch stays open until this call has returned, so status writes made while the screen
    // sets the level up fall into it too.
    return StartLevel<T>(std::move(levelData), autoStart);
}

bool LevelManager::ShowLevel(std::shared_ptr<LevelData> levelData, bool autoStart) {
    GameHud* hud = GameManager::FindHud();
    LevelScreens* screens = Seam<LevelScreens>::Get();
    // An open game screen is reused, and a new one is pushed only when there is none. The pointer
    // is copied here because `InitLevel` still needs it.
    if (!hud && screens) hud = screens->PushGame(levelData);
    if (hud) hud->InitLevel(std::move(levelData), autoStart);
    return hud != nullptr;
}

template <class T>
void LevelManager::RefreshHighestLevel(int levelIndex) {
    Mode<T>::SetCurrent(levelIndex);
}

// Tutorial wins stay out of the total. Winning index 4 makes 5 current, which is also the number
// of the level just won, counted from 1; `LevelReport::Win` relies on that and so has to run after
// this.
template <class T>
void LevelManager::LevelComplete(const T& levelData) {
    if constexpr (!std::is_same_v<T, TutorialLevelData>) StatusUtil::SetLevelComplete(StatusUtil::LevelComplete() + 1);
    RefreshHighestLevel<T>(levelData.Index + 1);
}

void LevelManager::ShowNoLevel() {
    // Whoever blocked input for the coming deal would leave the notice stuck under the block.
    UIKit::SetPointEnable(true);
    PanelPopCommonData notice;
    notice.ContentTextData = TextData::Of("给开发看的文案：没有这个关卡，你的应用要在这里进行后续的逻辑处理");
    notice.BtnTopConfig.emplace().BtnTextData = TextData::Of(GLanguageKey::common_ok);
    notice.BtnTopCallback = &PanelPopCommon::ClosePanel;
    UIController::TopController().PushPanel<PanelPopCommon>(std::move(notice));
}

// The template bodies are in this file, so their instances must be made here. A new mode needs a
// `Mode` specialisation above and a line below, or its callers will not link.
#define LANTERN_LEVEL_MODE(T)                                    \
    template std::shared_ptr<T> LevelManager::GetLevelData(int); \
    template bool LevelManager::StartLevel<T>(bool);             \
    template bool LevelManager::StartLevel<T>(int, bool);        \
    template void LevelManager::RefreshHighestLevel<T>(int);     \
    template void LevelManager::LevelComplete(const T&)

LANTERN_LEVEL_MODE(ClassicLevelData);
LANTERN_LEVEL_MODE(HiddenLevelData);
LANTERN_LEVEL_MODE(TutorialLevelData);

}  // namespace lantern
