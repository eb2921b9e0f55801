#pragma once

#include <memory>
#include <optional>

#include "board/flow/GameHud.h"
#include "core/GEvents.h"
#include "engine/render/ParticleSystem.h"
#include "events/tasks/TaskType.h"
#include "screens/loss/PanelPopProp.h"
#include "ui/panels/Panel.h"

namespace lantern {

struct PanelGameData : UIPanelData {
    /// The level in play.
    std::shared_ptr<lantern::LevelData> LevelData;
};

/// The play screen: the board's containers, the top bar, the power-ups and the background. It stays open from one level
/// to the next, and follows the board through the bus.
class PanelGame : public Panel<PanelGame, PanelGameData, GameHud> {
public:
    Part<TextBase> TxtScore{this, "TxtScore"};
    Part<TextBase> TxtMatch{this, "TxtMatch"};
    Part<BtnBehaviour> BtnSetting{this, "BtnSetting"};

    Part<BtnBehaviour> BtnHint{this, "BtnHint"};
    Part<TextBase> TxtHintCount{this, "TxtHintCount"};
    Part<SceneObject> TxtHintAD{this, "TxtHintAD"};
    Part<BtnBehaviour> BtnShuffle{this, "BtnShuffle"};
    Part<TextBase> TxtShuffleCount{this, "TxtShuffleCount"};
    Part<SceneObject> TxtShuffleAD{this, "TxtShuffleAD"};
    Part<BtnBehaviour> BtnUndo{this, "BtnUndo"};

    /// Holds the board's containers. The task bar takes its room from the top of it.
    Part<SceneObject> RTGameBg{this, "RTGameBg"};
    Part<SceneObject> RTTaskToast{this, "RTTaskToast"};
    Part<TextBase> TextTaskSingle{this, "TextTaskSingle"};
    Part<TextBase> TextTaskMulti{this, "TextTaskMulti"};
    Part<Image> ImgTileBg{this, "ImgTileBg"};
    Part<Image> ImgTile{this, "ImgTile"};

    OptionalPart<ParticleSystem> bg_left{this, "bg_left"};
    OptionalPart<ParticleSystem> bg_right{this, "bg_right"};
    OptionalPart<ParticleSystem> dot_left{this, "dot_left"};
    OptionalPart<ParticleSystem> dot_right{this, "dot_right"};

    Part<BtnBehaviour> BtnComplete{this, "BtnComplete"};
    Part<BtnBehaviour> BtnCheat{this, "BtnCheat"};

    void InitLevel(std::shared_ptr<LevelData> levelData, bool autoStart) override;
    void OnRefreshMatch() override;
    /// Offers the daily race if it has not been offered today. True when it did.
    bool CheckRaceTip();

    /// Each spends one item on the board. False, with nothing spent, when none is owned or the board cannot use it.
    bool UseShuffle() override;
    bool UseHint();
    /// Tells the daily tasks that a power-up was spent.
    void UseProp();

    /// Fills and shows the toast for a daily task with this target.
    void ShowTask(TaskType type, int taskNum);
    /// Shows the toast for the current daily task, and hides it when there is none.
    void InitTask();
    void PlayTaskToastAni(Action onComplete);

    // No button of the shipped layout calls these.
    void OnBtnRestartClick();
    void OnBtnThemeClick();
    void OnAutoMatchClick();

    void OnBtnEscapeClick() override;

protected:
    void OnOpen() override;
    void OnGetFocus() override;
    void OnClose() override;

private:
    void WireEvents();
    void InitUI() override;
    void OnGameInitComplete();
    void OnBtnSettingClick();
    void OnBtnCompleteClick();
    void ShowQuitPop();

    // PanelGameTask.cpp
    void ShowTaskBar(bool shown);
    void FitBoardRoom();
    void QuitToHome();

    // PanelGameBackground.cpp
    void PickBackground();
    int GetGameBgLevelId() const;
    void RefreshRandomGameBgTheme(int levelId);
    void RefreshBackground();
    void RefreshGameBgParticleColors(int index);
    void OnThemeChange(const GEvent_Theme_Change_Current& message);

    // PanelGameScore.cpp
    void OnRefreshComboScore(const GEvent_Refresh_Combo_Score& message);
    void RefreshScoreColor();
    void ShowScore(int score);

    // PanelGameProps.cpp
    void OnItemInfoUpdate();
    void OnHintClick();
    void OnShuffleClick();
    void OnUndoClick();
    void OnNoItemClick(PanelPopProp::Type type);

    /// Where the board's room begins without the task bar, below the top of its parent.
    std::optional<float> _roomTop;
    Tween _scoreAni;
    int _shownScore = 0;
    bool _canClick = true;
};

}  // namespace lantern
