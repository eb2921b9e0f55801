/*
 * Tests the combo count with its score and grade, and the effects, badges and widgets that show
 * it. AddCombo raises the count and the score, while the effects are started separately by the
 * Play methods and appear after a delay. Tests therefore count first, play next and then wait
 * before looking at the stage. The effects are borrowed from pools, so many tests end by checking
 * that nothing is still lent, even after a reset or when the scene has gone away.
 */
#include "board/play/UndoManager.h"
#include "board/scoring/ComCombo.h"
#include "board/scoring/ComboManager.h"
#include "board/scoring/MatchWidgets.h"
#include "board/themes/ThemeManager.h"
#include "core/GEvents.h"
#include "core/status/StatusUtil.h"
#include "engine/host/Bus.h"
#include "engine/motion/Animation.h"
#include "support/EffectsTest.h"

namespace lantern {
namespace {

using testing::ElementsAre;

class ComboManagerTest : public EffectsTest {
protected:
    // The badges are created by their member initializer, which runs before this body, so Init can
    // be given them. 144 tiles make 72 matches, the full game in the grade test.
    ComboManagerTest() { combo.Init(144, &Badge("One"), &Badge("Two"), &Badge("Three")); }

    SceneObject& Badge(const std::string& which) { return *badges->Search("GOComboScore" + which); }
    void Count(int matches) {
        while (matches-- > 0) combo.AddCombo();
    }
    // Starts the effects that belong to one match, all for the same combo. They appear on the
    // stage only after a delay, so a test has to wait before it can find them.
    void PlayEffects() {
        combo.PlayMatchEfx(stage, {30, 40}, 0.5f, false);
        combo.PlayComboEfx(stage);
        combo.PlayComboScoreEfx(stage, {30, 40}, 0.5f);
        combo.PlayComboAniEfx(stage, Vec2(0), 1);
    }
    template <class Widget>
    Widget& OnStage() {
        return *Ref(stage.GetComponentInChildren<Widget>());
    }

    ComboManager& combo = ComboManager::Instance();
    Ref<SceneObject> badges = Instantiate("combobadges");
};

TEST_F(ComboManagerTest, EachBreakCostsAGrade) {
    // A run earns 300 a match less 900 for its climb from 120, so 72 in a row give 21600 - 900 =
    // 20700. With a break before the last match, 71 * 300 - 900 + 120 = 20520 remain, which
    // already costs the top grade.
    const std::tuple<std::vector<int>, int, ComboGrade> cases[] = {
        {{72}, 20700, ComboGrade::SPlus},         {{71, 1}, 20520, ComboGrade::S},
        {{36, 36}, 19800, ComboGrade::S},         {{24, 24, 24}, 18900, ComboGrade::A},
        {{18, 18, 18, 18}, 18000, ComboGrade::B},
    };
    for (const auto& [runs, score, grade] : cases) {
        combo.SetCheatComboGrade(ComboGrade::C);
        EXPECT_EQ(combo.GetComboGrade(), ComboGrade::C);
        // The grade set by the cheat overrides the earned one until the reset clears it.
        combo.ResetCombo();
        for (int run : runs) {
            Count(run);
            combo.BreakeComboNew();
        }
        EXPECT_EQ(combo.GetTotalScore(), score);
        EXPECT_EQ(combo.GetComboGrade(), grade) << score;
    }
}

TEST_F(ComboManagerTest, OnlyAMatchAnimatesTheScoreAndAnUndoTakesBackItsStep) {
    std::vector<bool> animated;
    Bus::Register<GEvent_Refresh_Combo_Score>(
        stage, [&](const GEvent_Refresh_Combo_Score& refresh) { animated.push_back(refresh.UseAni); });
    Count(1);
    // This break does not end the run: the next match is worth 140, the step of a second match,
    // where a new run would start at 120. It also sends no refresh. BreakeComboNew, further down,
    // does send one.
    combo.BreakCombo();
    Count(1);
    UndoHistoryData record;
    // The undo subtracts the step kept in the record, so it still works after a break: 120 + 140 -
    // 140 = 120.
    record.ComboStepScore = combo.GetComboStepScore();
    EXPECT_EQ(record.ComboStepScore, 140);
    combo.BreakeComboNew();
    combo.Undo(record);
    EXPECT_EQ(combo.GetTotalScore(), 120);
    EXPECT_THAT(animated, ElementsAre(true, true, false, false));
}

TEST_F(ComboManagerTest, TellsTheDailyTasksOfThreeLengthsOnly) {
    using Report = std::array<int, 4>;
    std::vector<Report> reports;
    Bus::Register<GEvent_UpdateDailyTask>(stage, [&](const GEvent_UpdateDailyTask& task) {
        // Reading the combo inside the handler also shows that the count has already been raised
        // when the event goes out.
        reports.push_back({combo.Combo(), task.combo12, task.combo16, task.combo20});
    });
    Count(30);
    EXPECT_THAT(reports, ElementsAre(Report{12, 1, 0, 0}, Report{16, 0, 1, 0}, Report{20, 0, 0, 1}));
}

TEST_F(ComboManagerTest, BadgesFollowTheCombo) {
    struct Case {
        int combo;
        bool frame, lanterns, fire, pulse;
    };
    // The frame appears from 4, the lanterns from 6 and the fire from 8. The pulse plays at 8 and
    // 10 but not at 9. The last row drops to 0 to check that everything is hidden again.
    const Case cases[] = {
        {3, false, false, false, false}, {4, true, false, false, false}, {5, true, false, false, false},
        {6, true, true, false, false},   {7, true, true, false, false},  {8, true, true, true, true},
        {9, true, true, true, false},    {10, true, true, true, true},   {0, false, false, false, false}};
    for (const Case& step : cases) {
        SCOPED_TRACE(step.combo);
        combo.SetAniComboTab(step.combo);
        // The pulse is checked right after the change, before the wait that lets the badges
        // settle, since it may be over by then.
        EXPECT_EQ(Badge("Three").GetComponent<Animation>()->IsPlaying(ComboManager::ANI_COMBO_THREE), step.pulse);
        Wait(1.5);
        EXPECT_EQ(Badge("One").Child(0).ActiveSelf(), step.frame);
        EXPECT_EQ(Badge("Two").Child(0).ActiveSelf(), step.lanterns);
        EXPECT_EQ(Badge("Three").ActiveSelf(), step.fire);
    }
}

TEST_F(ComboManagerTest, NamesEffectsAndSoundsByTheTableWhoseLastRowServesLongerCombos) {
    const std::tuple<int, const char*, const char*> cases[] = {{1, "", ""},
                                                               {2, "", "Eff_streak_0"},
                                                               {16, "EFX_COMBO_3", "Eff_streak_3"},
                                                               {500, "EFX_COMBO_0", "Eff_streak_3"}};
    for (const auto& [count, effect, sound] : cases) {
        EXPECT_EQ(combo.GetComboEfxName(count), effect);
        EXPECT_EQ(combo.GetComboSoundName(count), sound);
    }
}

TEST_F(ComboManagerTest, EffectsWaitForTheTilesToMeetAndThenReturn) {
    StatusUtil::SetCurrentTileBGThemeIndex(7);
    Count(4);
    PlayEffects();
    // Nothing may show while the tiles are still flying. A tenth of a second later all four
    // effects are on the stage.
    Wait(0.3);
    EXPECT_EQ(stage.ChildCount(), 0);
    Wait(0.1);
    EXPECT_EQ(stage.ChildCount(), 4);
    EXPECT_EQ(OnStage<ComMatchEfx>().MatchRenderers.at(0)->GetMaterial(),
              ThemeManager::Instance().GetTileMatchMaterial(7));
    // The fourth match is worth 120 + 3 * 20 = 180.
    EXPECT_EQ(OnStage<ComComboScore>().TxtScore->GetText(), "+ 180");
    EXPECT_EQ(OnStage<EfxComboAni>().TxtCombo->GetText(), "x4");
    Wait(2);
    EXPECT_EQ(Lent(), 0);
}

TEST_F(ComboManagerTest, ATierOrACountThatComesAgainTakesThePlaceOfTheOneStillShowing) {
    // Counts the active children that bear the pool's name, so an inactive one is not mistaken for
    // an effect on show.
    const auto showing = [&](std::string_view pool) {
        int count = 0;
        for (int i = 0; i < stage.ChildCount(); ++i)
            count += stage.Child(i).ActiveSelf() && stage.Child(i).Name() == pool;
        return count;
    };
    // The first tier's effect comes back with the table's last row.
    Count(4);
    PlayEffects();
    Wait(0.5);
    Count(37);
    PlayEffects();
    // The second effects appear while the first are still showing. The looks are spread over this
    // change to catch a moment with two of a kind or with none.
    for (int step = 0; step < 4; ++step) {
        Wait(0.1);
        EXPECT_EQ(showing(ObjectPoolName::EFX_COMBO_0_POOL), 1) << step;
        EXPECT_EQ(showing(ObjectPoolName::EFX_COMBO_ANI_POOL), 1) << step;
    }
    EXPECT_EQ(OnStage<EfxComboAni>().TxtCombo->GetText(), "x41");
    PlayEffects();
    Wait(0.4);
    EXPECT_EQ(showing(ObjectPoolName::EFX_COMBO_0_POOL), 1);
    // The points of each pair stay at their own pair.
    EXPECT_EQ(showing(ObjectPoolName::EFX_COMBO_SCORE_POOL), 3);
    Wait(2);
    EXPECT_EQ(Lent(), 0);
}

TEST_F(ComboManagerTest, ThePointsOfTwoPairsThatMeetSideBySideStandOneAboveTheOther) {
    // With room above them.
    stage.SetSize({1000, 1000});
    Count(2);
    combo.PlayComboScoreEfx(stage, {30, 40}, 0.5f);
    combo.PlayComboScoreEfx(stage, {60, 30}, 0.5f);
    combo.PlayComboScoreEfx(stage, {600, 40}, 0.5f);
    Wait(0.4);
    std::vector<Vec2> places;
    for (int i = 0; i < stage.ChildCount(); ++i) places.push_back(stage.Child(i).LocalPosition());
    ASSERT_EQ(places.size(), 3u);
    EXPECT_EQ(places[0], Vec2(30, 40));
    EXPECT_EQ(places[1].x, 60);
    // The second pair is 30 to the right and 10 lower, close enough for the points to collide. It
    // keeps its x and is raised at least 100 above the first, while the third is far enough away
    // to stay where it was put.
    EXPECT_GE(places[1].y, 40 + 100);
    EXPECT_EQ(places[2], Vec2(600, 40));
}

TEST_F(ComboManagerTest, ThePointsOfAPairAtTheTopOfTheirRoomStopRisingUnderIt) {
    stage.SetSize({1000, 1000});
    Count(1);
    combo.PlayComboScoreEfx(stage, {0, 400}, 0.5f);
    const float top = stage.WorldBounds().max.y;
    // Starts below the stage, so the last check also fails if no points were ever seen.
    float highest = -top;
    for (int look = 0; look < 12; ++look) {
        Wait(0.1);
        const auto* points = stage.GetComponentInChildren<ComComboScore>();
        // The points are not on the stage before their delay has passed or after they have been
        // returned.
        if (!points) continue;
        highest = std::max(highest, points->Pop->WorldBounds().max.y);
        EXPECT_LE(points->Pop->WorldBounds().max.y, top + 0.01f) << look;
    }
    // Left alone, they would have risen 80 above it.
    EXPECT_GT(highest, top - 10);
}

TEST_F(ComboManagerTest, ABreakWhileTheTilesFlyDoesNotShowACountOfZero) {
    Count(3);
    PlayEffects();
    // The effects already started must keep the count of 3 they were played with, not read it
    // again when they appear.
    combo.BreakeComboNew();
    Wait(0.4);
    EXPECT_EQ(OnStage<EfxComboAni>().TxtCombo->GetText(), "x3");
}

TEST_F(ComboManagerTest, OutlivesItsHudAndLeavesNothingOnLoan) {
    Count(8);
    PlayEffects();
    // Badges and stage go away while effects are still waiting to appear. Neither the reset nor
    // the forced completion may touch the destroyed objects, and what was borrowed has to be back
    // in the pools.
    badges->Destroy();
    stage.Destroy();
    Frame();
    combo.ResetCombo();
    combo.ForceCompleteAllSequence();
    EXPECT_EQ(Lent(), 0);
}

TEST_F(ComboManagerTest, AnEffectTakenBackEarlyIsNotCutShortOnItsNextLoan) {
    PlayEffects();
    Wait(1.5);
    // The effects go back before their own time is up and are lent again at once. If the return
    // planned for the first loan still ran, it would take the object away during the second, and
    // fewer than two would be left.
    PoolManager::Instance().ReturnAllObjectToPool();
    PlayEffects();
    Wait(1.5);
    EXPECT_EQ(stage.ChildCount(), 2);
}

TEST_F(ComboManagerTest, TheCombosWidgetStartsUpdatesAndEnds) {
    const Ref<ComCombo> widget = Instantiate<ComCombo>("comcombo");
    // Gives the animator 0.6 seconds to change state before its state number is read.
    const auto settledState = [&] {
        Wait(0.6);
        return static_cast<ComboWidgetState>(widget->AniCombo->GetInteger("State"));
    };
    // A single match is not yet a combo, so the widget stays hidden at 1, starts at 2 and only
    // changes its number at 3.
    for (int count : {1, 2, 3}) {
        widget->ShowCombo(count);
        EXPECT_EQ(settledState(), count < 2 ? ComboWidgetState::Hidden : ComboWidgetState::Shown) << count;
    }
    EXPECT_EQ(widget->TxtComboCount->GetText(), "x3");
    widget->HideCombo();
    EXPECT_EQ(settledState(), ComboWidgetState::Hidden);
    EXPECT_FALSE(widget->TxtComboCount->Object().ActiveInHierarchy());
}

TEST_F(ComboManagerTest, TheToastOfATileAtTheEdgeStaysOnScreen) {
    const float edge = UIKit::Root().GetSize().x / 2;
    const Ref<ComOperatToast> toast = Instantiate<ComOperatToast>("comoperattoast");
    toast->Object().SetLocalPosition({edge - 20, 0});
    Wait(0.5);
    // The toast is placed 20 inside the right edge, so its plate would stick out. The upper bound
    // keeps it on screen and the lower one makes sure that it moved no further than needed,
    // instead of jumping to the middle.
    EXPECT_THAT(toast->Plate->WorldBounds().max.x, testing::AllOf(testing::Le(edge), testing::Gt(edge - 40)));
}

}  // namespace
}  // namespace lantern
