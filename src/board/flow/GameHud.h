#pragma once

#include <memory>

#include "engine/render/Image.h"
#include "engine/scene/CanvasGroup.h"
#include "ui/panels/UIPanel.h"
#include "ui/widgets/TextBase.h"

namespace lantern {

class LevelData;

/// What a board needs of the screen it is played on. The real one is a `Panel<PanelGame, PanelGameData, GameHud>`.
class GameHud : public UIPanel {
public:
    /// The board is fitted into its rectangle. It has no children of its own, and its pivot is its centre.
    Part<SceneObject> TileContent{this, "TileContent"};
    /// A dragged tile travels in it. This and the next two share their origin and scale with `TileContent`.
    Part<SceneObject> TempContent{this, "TempContent"};
    Part<SceneObject> RTEfxRoot{this, "RTEfxRoot"};
    /// The combo tiers' effects fill it, in the HUD's units. It is drawn below the tiles, so that they never hide one.
    Part<SceneObject> RTComboEfxRoot{this, "RTComboEfxRoot"};
    Part<SceneObject> RTOperatToastRoot{this, "RTOperatToastRoot"};
    /// Where the tutorial's banner is centred. Its hand hangs here too, so it is drawn above the tiles.
    Part<SceneObject> RTTutorialRoot{this, "RTTutorialRoot"};

    /// The top bar and the power-up buttons, both hidden in the tutorial level.
    Part<SceneObject> RTHeaderBg{this, "RTHeaderBg"};
    Part<SceneObject> RTBoardBottom{this, "RTBoardBottom"};
    Part<CanvasGroup> TopGroup{this, "TopGroup"};
    Part<TextBase> TextLevel{this, "TextLevel"};

    /// The three combo badges, and the parent of the combo count.
    Part<SceneObject> GOComboScoreOne{this, "GOComboScoreOne"};
    Part<SceneObject> GOComboScoreTwo{this, "GOComboScoreTwo"};
    Part<SceneObject> GOComboScoreThree{this, "GOComboScoreThree"};
    Part<SceneObject> ComCombo{this, "ComCombo"};

    /// The magic tiles' lesson. The mask catches all touches; the tiles to tap are lifted just above its order.
    Part<Image> ImgForceTutorialMask{this, "ImgForceTutorialMask"};
    Part<CanvasGroup> ImgForceTutorial{this, "ImgForceTutorial"};
    Part<TextBase> TxtForceTutorial{this, "TxtForceTutorial"};

    /// Pop-ups that bring a top bar of their own hide this one.
    void ShowTopGroup(bool show) { TopGroup->Object().SetScale(show ? 1.0f : 0.0f); }

    /// Starts a level on this screen, through `GameManager::InitGame`.
    virtual void InitLevel(std::shared_ptr<LevelData> levelData, bool autoStart) = 0;
    /// Spends a shuffle on the board. False when none was spent.
    virtual bool UseShuffle() = 0;
    /// Shows how many pairs are available.
    virtual void OnRefreshMatch() = 0;

protected:
    /// Ends the board that is played here. An override calls this first.
    void OnClose() override;
};

}  // namespace lantern
