#pragma once

#include "core/config/GameConfig.h"
#include "ui/panels/Panel.h"

namespace lantern {

struct PanelPopRaceCompleteData : UIPanelData {
    /// The player's final place, counted from 0. The first three win.
    int RaceIndex = 0;
    /// The prize to show.
    GameConfig::ItemCounts GiftDic;
    /// Starts the next level.
    Action OnNextClickCallback;
    /// It follows a won level, and so goes on to the next when it ends.
    bool FormCompleteFlow = false;
};

/// Announces the race's result. Opening it ends the race, which pays the prize; the gift box only shows it.
class PanelPopRaceComplete : public Panel<PanelPopRaceComplete, PanelPopRaceCompleteData> {
public:
    Part<TextBase> TextTitle{this, "TextTitle"};
    Part<TextBase> TextContent{this, "TextContent"};
    Part<SceneObject> RTSuccess{this, "RTSuccess"};
    Part<SceneObject> RTFail{this, "RTFail"};
    Part<lantern::Animation> RTBox{this, "RTBox"};
    Part<SceneObject> ImgBox_Daily{this, "ImgBox_Daily"};
    Part<Image> ImgBoxBase{this, "ImgBoxBase"};
    Part<Image> ImgBoxGlow{this, "ImgBoxGlow"};
    Part<Image> ImgBoxTop{this, "ImgBoxTop"};
    Part<SceneObject> RTReward{this, "RTReward"};
    Part<BtnBehaviour> BtnNext{this, "BtnNext"};

    /// Opens it for that place, with the place's prize.
    static PanelHandle<PanelPopRaceComplete> Push(int rankIndex, bool formCompleteFlow = false, Action onNext = {});

    void CheckLayout() const override;

protected:
    void OnOpen() override;

private:
    void ShowWin();
    void ShowLoss();
    Task OpenGiftBox();
    /// Takes the prize off the stage. With `doubled` its counts first double.
    Task PlayCloseSequence(bool doubled);
    void End();
};

}  // namespace lantern
