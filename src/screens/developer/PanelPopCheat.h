/*
 * Declares the panel's controls, grouped by the kind of work they do, and the handlers behind
 * them. Each `Part` is bound by the string beside it, so that string has to agree with the name in
 * the layout. The handlers are split over two source files: one for viewers, switches and levels,
 * the other for the timed events. `OnOpen` calls the four wiring methods once for each opening.
 */
#pragma once

#include <optional>

#include "core/config/GEnum.h"
#include "engine/controls/Dropdown.h"
#include "engine/controls/InputField.h"
#include "engine/controls/Slider.h"
#include "ui/panels/Panel.h"

namespace lantern {

struct PanelPopCheatData : UIPanelData {};

/// The testers' panel: jumps between levels, grants items, moves the events' clocks and opens the viewers.
class PanelPopCheat : public PopupPanel<PanelPopCheat, PanelPopCheatData> {
public:
    Part<TextBase> TxtVersion{this, "TxtVersion"};
    // Shows the tile count of the current game, or 0 when none is running.
    Part<TextBase> TxtTilePairs{this, "TxtTilePairs"};

    Part<Button> BtnAnalytic{this, "BtnAnalytic"};
    Part<Button> BtnFirebase{this, "BtnFirebase"};
    Part<Button> BtnData{this, "BtnData"};
    /// Despite its name, it opens the theme inspector.
    Part<Button> BtnCloseInterstitial{this, "BtnCloseInterstitial"};
    // Opens the ad mediation debugger.
    Part<Button> BtnAd{this, "BtnAd"};
    Part<Button> BtnRate{this, "BtnRate"};
    // Opens the gift panel for the first victory of the day; wired with the events, not with the
    // viewers.
    Part<Button> BtnDailyVictory{this, "BtnDailyVictory"};

    // Erases the stored data and quits, without asking first.
    Part<Button> BtnClean{this, "BtnClean"};
    // Sets the product flag and turns logging off, the console's included.
    Part<Button> BtnToProduct{this, "BtnToProduct"};
    Part<Button> BtnSkipRV{this, "BtnSkipRV"};
    Part<Button> BtnCheatGift{this, "BtnCheatGift"};
    Part<TextBase> TxtCheatGift{this, "TxtCheatGift"};
    Part<Dropdown> DropdownComboScore{this, "DropdownComboScore"};
    Part<Slider> TimeScaleSlider{this, "TimeScaleSlider"};

    Part<Button> BtnClassicLevel{this, "BtnClassicLevel"};
    // A level number counted from 1.
    Part<InputField> InputFieldLevel{this, "InputFieldLevel"};
    Part<Button> BtnHiddenLevel{this, "BtnHiddenLevel"};
    Part<Button> BtnNoMoreMove{this, "BtnNoMoreMove"};
    Part<Button> BtnCoin{this, "BtnCoin"};
    // An amount to add to the balance, not the new balance.
    Part<InputField> InputFieldCoin{this, "InputFieldCoin"};
    Part<Button> BtnShuffle{this, "BtnShuffle"};
    Part<InputField> InputFieldShuffle{this, "InputFieldShuffle"};
    Part<Button> BtnHint{this, "BtnHint"};
    Part<InputField> InputFieldHint{this, "InputFieldHint"};

    Part<Button> BtnDailyReward{this, "BtnDailyReward"};
    // Sets the count of consecutive days to 0, then claims the daily reward.
    Part<Button> BtnResetDailyReward{this, "BtnResetDailyReward"};
    Part<Button> BtnCheatTask{this, "BtnCheatTask"};
    Part<Button> BtnTrophy{this, "BtnTrophy"};
    Part<InputField> InputTrophy{this, "InputTrophy"};
    Part<Button> BtnSetHustleTime{this, "BtnSetHustleTime"};
    // Minutes by which the race's start moves into the past; a negative number moves it later.
    Part<InputField> InputSetHustleTime{this, "InputSetHustleTime"};
    Part<Button> BtnHustleCfg{this, "BtnHustleCfg"};
    // Comma-separated values, one for each row of the race's table.
    Part<InputField> InputHustleCfg{this, "InputHustleCfg"};
    Part<Button> BtnEndEvent{this, "BtnEndEvent"};
    Part<Button> BtnEventCfg{this, "BtnEventCfg"};
    Part<InputField> InputEventCfg{this, "InputEventCfg"};

protected:
    void OnOpen() override;

private:
    /// The field's whole number. None, with a line in the log, when it holds something else, or when adding it to
    /// `current` would leave the game no room to count on.
    static std::optional<int> ReadNumber(const InputField& field, int current = 0);
    // Closes at once, so that the game is not hidden behind a closing animation.
    void Dismiss() { CloseSelf(/*animation=*/false); }

    void WireViewers();
    void WireSwitches();
    // Rewrites the label from the setting; needed on opening and after each flip.
    void ShowGiftSwitch();
    void OnToProductClick();

    void WireLevel();
    void OnClassicLevelClick();
    void OnNoMoreMoveClick();
    void OnCoinClick();
    // Static, as it uses nothing of the panel but the field passed in, and so it cannot close the
    // panel.
    static void GrantItems(GEnum::ItemType type, const InputField& field, const char* toast);

    // PanelPopCheatEvents.cpp
    void WireEvents();
    void OnCheatTaskClick();
    void OnTrophyClick();
    void OnSetHustleTimeClick();
    void OnHustleCfgClick();
    void OnEndEventClick();
    void OnEventCfgClick();
};

}  // namespace lantern
