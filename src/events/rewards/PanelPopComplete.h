#pragma once

#include <vector>

#include "board/items/RTPropMini.h"
#include "engine/motion/SkeletonAnimation.h"
#include "engine/motion/Task.h"
#include "engine/motion/Tween.h"
#include "events/tasks/TaskCard.h"
#include "ui/buttons/BtnCommon.h"
#include "ui/panels/Panel.h"

namespace lantern {

struct PanelPopCompleteData : UIPanelData {
    ComboGrade grade = ComboGrade::None;
    /// Starts the next level. Next runs it, or it is handed on to the pop-up that takes over.
    Action OnNextClickCallback;
};

/// Celebrates a won level: rolls up its score, drums in its grade, and advances the daily task, whose box it opens.
/// Then it hands over to a running live event, or waits for Next.
class PanelPopComplete : public Panel<PanelPopComplete, PanelPopCompleteData> {
public:
    /// Its default clip is the medal show.
    Part<lantern::Animation> RTBaseBoard{this, "RTBaseBoard"};
    Part<SceneObject> FlowerAnim{this, "FlowerAnim"};
    Part<SkeletonAnimation> GradeDrumAnim{this, "GradeDrumAnim"};
    Part<Image> ImgComboGrade{this, "ImgComboGrade"};
    Part<Image> ImgComboGrade_add{this, "ImgComboGrade_add"};
    Part<TextBase> TextScore{this, "TextScore"};
    Part<TaskCard> RTGiftGroup{this, "RTGiftGroup"};
    Part<BtnCommon> BtnNext{this, "BtnNext"};
    /// The veil that the medal show draws over the grade.
    Part<Image> GradeImg{this, "GradeImg"};
    Part<RTPropMini> RTPropMiniTrophy{this, "RTPropMiniTrophy"};
    Part<SceneObject> TrophyEfx{this, "TrophyEfx"};
    Part<SceneObject> FX_Ranktoken{this, "FX_Ranktoken"};

    /// The win counts for the trophy league. The league is dormant, so nothing sets this.
    bool openTrophy = false;

    void OnBtnNextClick();

    /// The medal show with the race's points, and with the league's trophies.
    void ShowHustleAni();
    void ShowTrophyAni();
    /// Pops the medal up without the rest of the show.
    void PlayMedalPop(Action onComplete = {});
    // The events of the show's clip.
    void OnMedalActive();
    void OnAniComplete();

    void CheckLayout() const override;

protected:
    void OnOpen() override;
    void ShowAnimationComplete() override;

private:
    /// Whether another pop-up follows this one by itself, so that there is no Next.
    bool HandsOver() const { return _openHustle || _openEvent; }
    /// True the first time only: there are several ways out, and each must be taken at most once. The score has
    /// rolled up to the level's by then.
    bool BeginLeaving();

    void CountWin();
    void CountTrophyGrade() const;
    void HangFlowers();
    void ShowGrade();
    Task PlayOpening();
    Task AdvanceTask();
    Task RunCompletionFlow();
    Task ClaimTaskReward();
    void ShowNextTask();
    Task RunRaceStep();
    Task RunCollectionStep();
    void ShowMedal(int count);
    Task PlayEndClip();
    Task LeaveForNextLevel();

    bool _openHustle = false;
    bool _openEvent = false;
    bool _leaving = false;
    Tween _scoreRoll;
    ComboGrade _grade = ComboGrade::None;
    /// The task's count before this level.
    int _lastTaskNum = 0;
    /// What the medal stands for, for the ranking that adds it.
    std::vector<PropData> _propDatas;
};

/// Passes the events of the medal clip on to the pop-up.
class AniMedalActive : public Component {
public:
    Part<PanelPopComplete> panel{this, "panel"};

    bool OnMessage(std::string_view name, std::string_view argument) override;
};

/// Takes the event that ends the pop-up's entry clip, on which nothing depends.
class AniMaskHandler : public Component {
public:
    Part<PanelPopComplete> panel{this, "panel"};

    bool OnMessage(std::string_view name, std::string_view /*argument*/) override { return name == "Complete"; }
};

}  // namespace lantern
