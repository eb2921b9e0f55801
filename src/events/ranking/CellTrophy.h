#pragma once

#include <array>

#include "engine/motion/Animation.h"
#include "events/ranking/PlayerInfo.h"
#include "ui/panels/ViewController.h"
#include "ui/widgets/ImgBase.h"
#include "ui/widgets/TextBase.h"

namespace lantern {

/// All that is seen of a ranking row. A copy of it floats above the list while the player's row climbs.
class CellTrophyBg : public ViewController {
public:
    Part<TextBase> TextRank{this, "TextRank"};
    Part<TextBase> TextName{this, "TextName"};
    Part<TextBase> TextCount{this, "TextCount"};
    Part<ImgBase> ImgFlag{this, "ImgFlag"};
    /// The gift box of a place that wins one.
    Part<ImgBase> ImgBox{this, "ImgBox"};
    /// The medal beside the points, on which earned points land.
    Part<SceneObject> RTPropTrophy{this, "RTPropTrophy"};
    Part<SceneObject> FXTokenUp{this, "FXTokenUp"};
    /// The highlight of the player's own row.
    Part<SceneObject> playerPanel{this, "playerPanel"};
    Part<SceneObject> imgSliderBg{this, "imgSliderBg"};
    Part<SceneObject> imgSlider{this, "imgSlider"};
    Part<Animation> FX_CellTrophy{this, "FX_CellTrophy"};
    /// The points that fill the bar. With 0 there is no goal, and only the number is shown.
    int goal = 100;
    /// For each box, from the finest: the last place that wins it, counted from 1.
    std::array<int, 3> lastPlaceOfBox{1, 2, 3};

    void Show(const PlayerInfo& row);
    /// The place's number and its gift box.
    void ShowRank(int rankIndex);
    void ShowPoints(int points);
    void SetSelf(bool isSelf = true);
    /// The sparks of points that have landed.
    void ShowEfx();

    void Describe(Fields& fields) override;
    void CheckLayout() const override;

protected:
    void OnEnable() override { FXTokenUp->SetActive(false); }
};

/// One row of a ranking list.
class CellTrophy : public ViewController {
public:
    enum class CellType { None, RankUp, Normal, Self, RankDown };
    enum class ArrowType { None, Up, Down };
    enum class ShowType { ShowAll, ShowOnlyTrophy };

    Part<CellTrophyBg> cellTrophyBg{this, "CellTrophyBg"};

    /// The three types are for the row's holder to keep; none changes how it looks.
    void InitData(PlayerInfo row, CellType cellType, ArrowType arrowType, ShowType showType);
    /// Shows its row anew, at rest.
    void RefreshUI();
    /// Shows another row in its place, its own place, name, points and flag, while the list moves: where what is seen
    /// of it stands, and whether it shows, are left as they are.
    void RefreshCellType(CellType cellType, PlayerInfo row);
    void SetSelf(bool isSelf) { cellTrophyBg->SetSelf(isSelf); }
    /// Makes the gift box jump, if this is the player's row and has one.
    void PlayRankImgBoxAni();

    const PlayerInfo& Row() const { return _playerInfo; }

private:
    PlayerInfo _playerInfo;
    CellType _cellType = CellType::None;
    ArrowType _arrowType = ArrowType::None;
    ShowType _showType = ShowType::ShowAll;
};

}  // namespace lantern
