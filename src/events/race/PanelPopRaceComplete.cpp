#include "events/race/PanelPopRaceComplete.h"

#include <array>

#include "core/sound/SoundUtil.h"
#include "core/timers/ActivityTimerManager.h"
#include "engine/resources/Layout.h"
#include "engine/resources/Resources.h"
#include "events/CollectionHandOver.h"
#include "events/race/HustleManager.h"

namespace lantern {

LANTERN_COMPONENT(PanelPopRaceComplete);

namespace {

/// By place.
constexpr std::array kPraise{GLanguageKey::trophy_reward_tip2, GLanguageKey::trophy_reward_tip3,
                             GLanguageKey::trophy_reward_tip4};
constexpr int kWinningPlaces = kPraise.size();

}  // namespace

PanelHandle<PanelPopRaceComplete> PanelPopRaceComplete::Push(int rankIndex, bool formCompleteFlow, Action onNext) {
    return UIController::TopController().PushPanel<PanelPopRaceComplete>(
        UILevel::PopUI, /*animation=*/false,
        {.RaceIndex = rankIndex,
         .GiftDic = HustleManager::RewardFor(rankIndex),
         .OnNextClickCallback = std::move(onNext),
         .FormCompleteFlow = formCompleteFlow});
}

void PanelPopRaceComplete::OnOpen() {
    ActivityTimerManager::Instance().EndTimer(GameConfig::HustleTimerName);
    HustleManager::Instance().HustleComplete();
    SetPointEnable(false);
    const bool won = mData().RaceIndex < kWinningPlaces;
    RTSuccess->SetActive(won);
    RTFail->SetActive(!won);
    won ? ShowWin() : ShowLoss();
}

void PanelPopRaceComplete::ShowWin() {
    RegisterAnimation("SuccessSound", [] { SoundUtil::PlaySound(GSoundKey::event_flag_success); });
    RegisterAnimation("Ani_Race_CompleteSuccess_Open_Complete",
                      [this] { Animation->Play("Ani_Race_CompleteSuccess_Gift"); });
    RegisterAnimation("Ani_Race_CompleteSuccess_Gift_Complete", [this] { OpenGiftBox(); });
    RegisterAnimation("Ani_Race_CompleteSuccess_End_Complete", [this] { End(); });
    Wire(BtnNext, [this] { PlayCloseSequence(/*doubled=*/false); });
    TextTitle->LocalizationText(GLanguageKey::trophy_reward_tip1);
    TextContent->LocalizationText(kPraise.at(mData().RaceIndex), mData().RaceIndex + 1);
    DressBox();
    Animation->Play("Ani_Race_CompleteSuccess_Open");
}

void PanelPopRaceComplete::ShowLoss() {
    RegisterAnimation("FailSound", [] { SoundUtil::PlaySound(GSoundKey::event_flag_fail); });
    RegisterAnimation("Ani_Race_CompleteFail_Open_Complete", [this] {
        Animation->Play("Ani_Race_CompleteFail_Idle");
        SetPointEnable(true);
    });
    RegisterAnimation("Ani_Race_CompleteFail_End_Complete", [this] { End(); });
    Wire(BtnNext, [this] {
        BtnNext->interactable = false;
        Animation->Play("Ani_Race_CompleteFail_End");
    });
    TextTitle->LocalizationText(GLanguageKey::hustle_end_race_over_title);
    TextContent->LocalizationText(GLanguageKey::hustle_end_race_fail_des);
    Animation->Play("Ani_Race_CompleteFail_Open");
}

/// The better the place, the grander the box.
void PanelPopRaceComplete::DressBox() {
    const auto dress = [box = kWinningPlaces - mData().RaceIndex](Image& image, const char* piece) {
        image.SetSprite(Resources::LoadSprite("atlas_dailytask", fmt::format("img_bigbox_{}_0{}", piece, box)));
    };
    dress(*ImgBoxBase, "base");
    dress(*ImgBoxGlow, "glow");
    dress(*ImgBoxTop, "top");
    ImgBox_Daily->SetActive(true);
}

Task PanelPopRaceComplete::OpenGiftBox() {
    RTReward->SetActive(true);
    RTReward->SetScale(0);
    for (const auto& item : mData().GiftDic) {
        _cells.emplace_back(Instantiate<CellGiftItem>("cellgiftitem", RTReward))->InitCell(item);
    }
    RTBox->Play("Ani_Race_GiftBoxOpen");
    SoundUtil::PlaySound(GSoundKey::Eff_box_open);
    SetPointEnable(true);
    co_await Delay(0.45);
    Tween::MoveLocalY(RTReward, 100, 0.15).Additive().Yoyo();
    co_await Tween::Scale(RTReward, 1, 0.35);
    for (CellGiftItem* cell : _cells) cell->PlayEfx();
}

Task PanelPopRaceComplete::PlayCloseSequence(bool doubled) {
    BtnNext->Object().SetActive(false);
    if (doubled) {
        for (CellGiftItem* cell : _cells) cell->PlayDouble();
        co_await Delay(0.8);
    }
    for (CellGiftItem* cell : _cells) Tween::Scale(cell, 0, 0.5).Ease(Ease::InBack);
    co_await Delay(0.7);
    Animation->Play("Ani_Race_CompleteSuccess_End");
}

void PanelPopRaceComplete::End() {
    // Released first, because whatever comes next may block input itself.
    SetPointEnable(true);
    Controller()->DeletePanel("PanelPopHustleComplete");
    if (mData().FormCompleteFlow) {
        const Action next = mData().OnNextClickCallback;
        if (CollectionHandOver* event = CollectionHandOver::Due()) {
            event->Push(next);
        } else if (next) {
            next();
        }
    }
    CloseSelf(false);
}

void PanelPopRaceComplete::CheckLayout() const {
    UIPanel::CheckLayout();
    Animation->RequireClip("Ani_Race_CompleteSuccess_Open", {"SuccessSound", "Ani_Race_CompleteSuccess_Open_Complete"});
    Animation->RequireClip("Ani_Race_CompleteSuccess_Gift", {"Ani_Race_CompleteSuccess_Gift_Complete"});
    Animation->RequireClip("Ani_Race_CompleteSuccess_End", {"Ani_Race_CompleteSuccess_End_Complete"});
    Animation->RequireClip("Ani_Race_CompleteFail_Open", {"FailSound", "Ani_Race_CompleteFail_Open_Complete"});
    Animation->RequireClip("Ani_Race_CompleteFail_Idle");
    Animation->RequireClip("Ani_Race_CompleteFail_End", {"Ani_Race_CompleteFail_End_Complete"});
    RTBox->RequireClip("Ani_Race_GiftBoxOpen");
}

}  // namespace lantern
