/*
 * Plays the won-level show as one chain of awaited steps: centre the player's row, lift a copy of
 * it, update the ranks, glide the list to the new row, then settle the list and reveal the button.
 * The steps share `_lifted`, which LiftOwnRow sets and LandAsync clears, so what runs between them
 * uses it unchecked. The list is not refilled until LandAsync does it under the copy.
 */
#include "core/sound/SoundUtil.h"
#include "events/collection/EventCollectionManger.h"
#include "events/collection/PanelPopEvent.h"
#include "ui/extensions/PrimeBezierUtil.h"
#include "ui/extensions/UIExtension.h"
#include "ui/pools/PoolUtil.h"

// The show after a won level. A copy of the player's row stays in the middle while the list moves beneath it.

namespace lantern {
namespace {

constexpr auto kEvent = &EventCollectionManger::Instance;
constexpr float kLiftedScale = 1.15f;
constexpr float kShortGlide = 0.3f;
constexpr double kScoreCounterDelay = 0.2;

}  // namespace

Task PanelPopEvent::CollectionAnimationAsync() {
    co_await CentreOwnRowAsync();
    if (LiftOwnRow()) co_await ClimbAsync();
    // The row is looked up again, because the climb has changed the player's rank.
    co_await ListRecoversAsync(GetSelfItemIndex());
    BtnContinue->Object().SetActive(true);
    BtnContinueAni->Play(kButtonClip);
}

Task PanelPopEvent::CentreOwnRowAsync() {
    const int index = GetSelfItemIndex();
    // Near an end the list rests on that end and not on the row, so it glides to the middle first;
    // elsewhere the jump below is enough.
    if (CollectionList->EndNear(index)) {
        CollectionList->RefreshScrollViewInfo();
        co_await NextFrame();
        co_await NextFrame();
        co_await GlideAsync(Centred(index), kShortGlide);
    }
    CollectionList->ScrollTo(Centred(index));
}

bool PanelPopEvent::LiftOwnRow() {
    const int index = GetSelfItemIndex();
    const CellCollection* row = CollectionList->CellAt(index);
    if (!row) return false;
    SceneObject& copy = row->Object().Clone(RTLifted);
    copy.SetAnchors(Vec2(0.5f), Vec2(0.5f));
    copy.SetSize(row->Object().Size());
    copy.SetWorldPosition(row->Object().WorldPosition());
    // A middle pivot lets the copy grow evenly to all sides when ClimbAsync scales it.
    UIExtension::UpdatePivot(copy, Vec2(0.5f));
    _lifted = copy.GetComponent<CellCollection>();
    _lifted->Fill(std::get<CollectionModel>(CollectionList->Data().at(index)));
    _lifted->ImgBackgound->Object().SetActive(false);
    return true;
}

Task PanelPopEvent::ClimbAsync() {
    co_await Tween::Scale(_lifted, kLiftedScale, SelfScaleDuration);
    // Held by value: GameCompleteUpdateRanks changes what SelfInfo returns, and the counters need
    // the old rank and score to start from.
    const EventCollectionManger::PlayerInfo before = kEvent().SelfInfo();
    kEvent().GameCompleteUpdateRanks();
    const int index = GetSelfItemIndex();

    SoundUtil::PlaySound(GSoundKey::Eff_rank_2_token_fly);
    co_await FlyOneMahjongAni2Async();
    co_await Delay(_lifted->MahjongAni->Play(CellCollection::kTileClip));

    RefreshRankAndScoreAni2(before.RankIdx, before.Score);
    if (kEvent().SelfInfo().RankIdx != before.RankIdx) SoundUtil::PlaySound(GSoundKey::Eff_rank_2_score_roll);
    co_await GlideAsync(Centred(index), ListScrollDuration);
    co_await LandAsync(index);
}

Task PanelPopEvent::FlyOneMahjongAni2Async() {
    SmallMahjongHolder& holder = PoolUtil::ImgMagicSpPool().Allocate(*this);
    SceneObject& tile = holder.Object();
    tile.SetParent(ComMagic->ImgCoin);
    holder.Show();
    const Vec2 from = ComMagic->ImgCoin->WorldPosition();
    const Vec2 to = _lifted->ImgMahjong->Object().WorldPosition();
    // With the default times the tile grows to 1.55 in the first 0.3 s and shrinks back to 1 in
    // the remaining 0.5 - 0.3 = 0.2 s, so it lands at its normal size. FlyScaleBigDuration has to
    // stay below FlyDuration.
    co_await GetSequence()
        .Append(PrimeBezierUtil::BezierAni(tile, from, to, FlyOffset, FlyDuration))
        .Join(Tween::Scale(tile, FlyScale, FlyScaleBigDuration))
        .Insert(FlyScaleBigDuration, Tween::Scale(tile, 1, FlyDuration - FlyScaleBigDuration));
    PoolUtil::ImgMagicSpPool().Recycle(holder);
    SoundUtil::PlaySound(GSoundKey::Eff_rank_2_token_dive);
}

void PanelPopEvent::RefreshRankAndScoreAni2(int oldRank, int oldScore) {
    const EventCollectionManger::PlayerInfo& now = kEvent().SelfInfo();
    CellCollection& row = *_lifted;
    // Neither counter is awaited. By default the score starts 0.2 s late and runs 0.5 s, ending at
    // 0.7 s together with the list's glide.
    Tween::Count(row, oldRank, now.RankIdx, RankScoreScrollDuration, [&row](int rank) { row.ShowRank(rank); });
    Tween::Count(row, oldScore, now.Score, RankScoreScrollDuration, [&row](int score) {
        row.ShowScore(score);
    }).Delay(kScoreCounterDelay);
}

Task PanelPopEvent::LandAsync(int index) {
    SoundUtil::PlaySound(GSoundKey::Eff_rank_2_score_settle);
    RefreshCollectList();
    CollectionList->ScrollTo(Centred(index));
    const Ref<CellCollection> gap = CollectionList->CellAt(index);
    // The real row stays hidden under the copy until the settle clip ends, and comes back before
    // the copy goes, so the two are not seen at once during the clip.
    if (gap) gap->RT->SetActive(false);
    co_await Delay(_lifted->MahjongAni->Play(CellCollection::kSettleClip));
    if (gap) gap->RT->SetActive(true);
    DropLiftedRow();
}

Task PanelPopEvent::ListRecoversAsync(int index) {
    if (const auto end = CollectionList->EndNear(index)) co_await GlideAsync(*end, kShortGlide);
    SetListContentPadding(kRestPadding, kRestPadding);
    CollectionList->ScrollTo(RestingOn(index));
}

Task PanelPopEvent::GlideAsync(ScrollTarget target, float seconds) {
    CollectionList->SmoothScrollTo(target, seconds);
    co_await Delay(seconds);
}

void PanelPopEvent::DropLiftedRow() {
    if (_lifted) _lifted->Object().Destroy();
    _lifted = nullptr;
}

}  // namespace lantern
