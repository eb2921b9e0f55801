/*
 * Wires the testers' controls to the managers that own the state, and keeps almost none itself.
 * `OnOpen` connects the buttons group by group and fills in the labels from current values. Typed
 * numbers for levels, coins and items pass through `ReadNumber`, and a refused one ends the action
 * before it changes any game state. Some actions close the panel so that the game shows again,
 * while others leave it open for further taps.
 */
#include "screens/developer/PanelPopCheat.h"

#include "ads/AdManager.h"
#include "board/flow/GameManager.h"
#include "board/flow/LevelManager.h"
#include "board/items/ItemManager.h"
#include "board/items/PropManager.h"
#include "board/scoring/ComboManager.h"
#include "core/config/GameConfig.h"
#include "core/config/TestManager.h"
#include "core/console/Log.h"
#include "core/lifecycle/DataFolder.h"
#include "core/status/StatusUtil.h"
#include "core/util/Util.h"
#include "engine/host/Application.h"
#include "engine/host/Clock.h"
#include "screens/developer/PanelPopAnalytic.h"
#include "screens/developer/PanelPopCheatOnlineRes.h"
#include "screens/developer/PanelPopFirebase.h"
#include "screens/developer/PanelPopThemeCheat.h"
#include "screens/hud/PanelGame.h"
#include "screens/rating/PanelPopRate.h"
#include "services/native/PlatformUtil.h"
#include "ui/toasts/ToastManager.h"

namespace lantern {

LANTERN_COMPONENT(PanelPopCheat);

namespace {

/// Half of what an `int` holds, so that the rewards and levels that follow cannot overflow it either.
constexpr std::int64_t kLargestNumber = 1'000'000'000;
constexpr float kQuitDelay = 0.2f;
/// Long enough to read the toast.
constexpr float kQuitDelayAfterFailure = 2;

void Toast(const std::string& text) {
    ToastManager::Instance().ShowToast(TextData::Of(text));
}

// Input is switched off first, so that nothing can be tapped between the erasure and the exit. The
// application quits even when the erasure fails, only later.
void ClearDataAndQuit() {
    UIKit::SetPointEnable(false);
    const bool cleared = DataFolder::Erase();
    Toast(cleared ? "Clear Data Success" : "Clear Data Failed");
    Util::Delay(cleared ? kQuitDelay : kQuitDelayAfterFailure, [] { Application::Instance().Quit(); });
}

void FlipSkipRV() {
    // A reference, so the flip below changes the manager's own flag.
    bool& skip = AdManager::Instance().SkipRV;
    skip = !skip;
    Toast(fmt::format("跳过RV功能已{}", skip ? "开启" : "关闭"));
}

}  // namespace

void PanelPopCheat::OnOpen() {
    WireClose(&PanelPopCheat::Dismiss);
    WireViewers();
    WireSwitches();
    WireLevel();
    WireEvents();
    const GameManager& game = GameManager::Instance();
    // Without a running game there is no controller, and the label shows 0.
    TxtTilePairs->LocalizationText("本局初始麻将牌：{0}", game.Controller() ? game.GetTileCount() : 0);
    TxtVersion->LocalizationText("v{0}_{1}", Application::kVersion, PlatformUtil::GetBuildCode());
}

// The sum is taken in 64 bits, since two large `int` values could overflow before the comparison.
// With 999,999,000 in hand, 2,000 is refused because the total would pass 1,000,000,000, while 500
// is accepted. Negative numbers are accepted within the same bound. The caller gets the typed
// number, not the sum.
std::optional<int> PanelPopCheat::ReadNumber(const InputField& field, int current) {
    const std::optional<int> number = StringUtil::ParseInt(field.GetText());
    if (number && std::abs(std::int64_t{current} + *number) <= kLargestNumber) return number;
    Logger::Error("[PanelPopCheat] {}: \"{}\" is not a whole number in range", field.Object().Name(), field.GetText());
    return std::nullopt;
}

void PanelPopCheat::WireViewers() {
    // The viewers open without closing this panel, so testers come back to it afterwards.
    Wire(BtnAnalytic, [this] { Controller()->PushPanel<PanelPopAnalytic>(UILevel::PopUI, /*animation=*/false); });
    Wire(BtnFirebase, [this] { Controller()->PushPanel<PanelPopFirebase>(UILevel::PopUI, /*animation=*/false); });
    Wire(BtnData, [this] { Controller()->PushPanel<PanelPopCheatOnlineRes>(UILevel::PopUI, /*animation=*/false); });
    Wire(BtnCloseInterstitial, [this] { Controller()->PushPanel<PanelPopThemeCheat>(); });
    Wire(BtnRate, [this] { Controller()->PushPanel<PanelPopRate>(); });
    Wire(BtnAd, [] { AdManager::Instance().ShowMediationDebugger(); });
}

void PanelPopCheat::WireSwitches() {
    Wire(BtnClean, ClearDataAndQuit);
    Wire(BtnToProduct, &PanelPopCheat::OnToProductClick);
    Wire(BtnSkipRV, FlipSkipRV);
    Wire(BtnCheatGift, [this] {
        GameConfig::SetCheatGiftBox(!GameConfig::CheatGiftBox());
        ShowGiftSwitch();
    });
    ShowGiftSwitch();

    // The present grade is set silently, so that opening the panel does not count as choosing one.
    // Options are cast straight to `ComboGrade` and back, so the dropdown's order must match the
    // enum's values.
    DropdownComboScore->SetValueWithoutNotify(static_cast<int>(ComboManager::Instance().GetCheatComboGradeValue()));
    DropdownComboScore->OnValueChanged.Add(
        this, [](int option) { ComboManager::Instance().SetCheatComboGrade(static_cast<ComboGrade>(option)); });
    TimeScaleSlider->SetValueWithoutNotify(Clock::TimeScale());
    TimeScaleSlider->OnValueChanged.Add(this, Clock::SetTimeScale);
}

void PanelPopCheat::ShowGiftSwitch() {
    TxtCheatGift->LocalizationText("必得礼盒：{0}", GameConfig::CheatGiftBox() ? "On" : "Off");
}

void PanelPopCheat::OnToProductClick() {
    TestManager::Instance().product = true;
    TestManager::Instance().SetShowLog(false);
    // There may be no console, hence the null check.
    if (Log* console = Log::Find()) console->IsShowLog = false;
    Dismiss();
}

void PanelPopCheat::WireLevel() {
    Wire(BtnClassicLevel, &PanelPopCheat::OnClassicLevelClick);
    Wire(BtnHiddenLevel, &PanelPopCheat::Dismiss);
    Wire(BtnNoMoreMove, &PanelPopCheat::OnNoMoreMoveClick);
    Wire(BtnCoin, &PanelPopCheat::OnCoinClick);
    // Grants leave the panel open, so several can be made in a row.
    Wire(BtnShuffle, [this] { GrantItems(GEnum::ItemType::Shuffle, *InputFieldShuffle, "添加Shuffle道具成功！"); });
    Wire(BtnHint, [this] { GrantItems(GEnum::ItemType::Hint, *InputFieldHint, "添加Hint道具成功！"); });
}

// The panel closes whatever the field holds. Levels are typed from 1 but started by an index from
// 0: typing 5 records 4 levels as complete and starts index 4. The running game is left before the
// new level begins.
void PanelPopCheat::OnClassicLevelClick() {
    Dismiss();
    const std::optional<int> level = ReadNumber(*InputFieldLevel);
    if (!level) return;
    if (*level < 1) return Logger::Error("[PanelPopCheat] There is no level {}", *level);
    StatusUtil::SetLevelComplete(*level - 1);
    GameManager::Instance().ExitGame();
    LevelManager::Instance().StartLevel<ClassicLevelData>(*level - 1, /*autoStart=*/true);
}

// Brings up the out-of-moves dialog on demand, whatever the state of the board. Without the game's
// HUD there is nothing to act on, and nothing happens.
void PanelPopCheat::OnNoMoreMoveClick() {
    PanelGame* hud = UIKit::GetPanel<PanelGame>();
    if (!hud) return;
    // Both comparisons are needed: an answer equal to neither true nor false leaves the game as it
    // is.
    const auto onAnswer = [hud](PanelResult shuffle) {
        if (shuffle == true) hud->UseShuffle();
        if (shuffle == false) GameManager::Instance().RestartGame();
    };
    // The answer is bound to the HUD, not to this panel, which is dismissed just below and would
    // be gone by the time the player answers.
    Controller()->PushPanel<PanelPopProp>(UILevel::PopUI, /*animation=*/false, {.Type = PanelPopProp::Type::NoMoveMove},
                                          {hud, onAnswer});
    Dismiss();
}

// The balance goes into the range check, so what counts is the total after the grant. Closing is
// handed to `AddProp` as its callback, not done here.
void PanelPopCheat::OnCoinClick() {
    const std::optional<int> coins = ReadNumber(*InputFieldCoin, StatusUtil::Coin());
    if (!coins) return;
    PropManager::Instance().AddProp(GEnum::Prop::Coin, *coins, /*animation=*/true, {this, [this] { Dismiss(); }});
}

// The check uses the present count of this same item type. The toast appears only after the items
// have been added.
void PanelPopCheat::GrantItems(GEnum::ItemType type, const InputField& field, const char* toast) {
    const std::optional<int> count = ReadNumber(field, ItemManager::Instance().GetItemCount(type));
    if (!count) return;
    ItemManager::Instance().AddItemCount(type, *count, "cheat");
    Toast(toast);
}

}  // namespace lantern
