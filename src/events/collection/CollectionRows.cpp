/*
 * Turns the ranking's models into what is seen. Each holder instantiates its view from a layout,
 * hands the view's object to the list as `Root`, and passes on models of the one kind that it can
 * present. A player's row is filled by `CellCollection::Fill`, while the prize's holder sets its
 * single picture itself.
 */
#include "events/collection/CollectionRows.h"

#include <stdexcept>

#include "engine/resources/Layout.h"
#include "events/collection/PrizePicture.h"

namespace lantern {

LANTERN_COMPONENT(CellCollection);
LANTERN_COMPONENT(CellCollectionReward);

// Sets the visibility, pictures, texts and colours anew, since a recycled row still carries those
// of the player it showed before, and may have been hidden.
void CellCollection::Fill(const CollectionModel& model) {
    RT->SetActive(true);
    ImgFlag->SetSprite(model.FlagSprite);
    TextPlayerName->LocalizationText(model.PlayerName);
    ShowRank(model.RankIdx);
    ShowScore(model.Score);
    CellContentBg->SetSprite(model.CellBgSprite);
    ImgBackgound->SetSprite(model.BackgroundSprite);
    ImgBackgound->Object().SetActive(model.BackgroundSprite != nullptr);

    const ColorType ink = model.IsSelf ? ColorType::TextPlayerName : ColorType::TextPrimary;
    TextScore->RefreshColor(ink);
    TextPlayerName->RefreshColor(ink);
    TextRank->RefreshColor(model.IsSelf ? ColorType::White : ink);
}

void CellCollection::CheckLayout() const {
    MahjongAni->RequireClip(kTileClip);
    MahjongAni->RequireClip(kSettleClip);
}

// The member has the same name as its type and hides it inside the struct, so the type must be
// written with `lantern::`.
CollectionVH::CollectionVH(std::string_view layout, SceneObject& parent)
    : CellCollection(Instantiate<lantern::CellCollection>(layout, &parent)) {
    Root = CellCollection->Object();
}

bool CollectionVH::CanPresentModelType(const BaseModel& model) const {
    return std::holds_alternative<CollectionModel>(model);
}

void CollectionVH::UpdateViews(const BaseModel& model) {
    if (!CanPresentModelType(model)) throw std::invalid_argument("BaseMode is not CollectionModel");
    CellCollection->Fill(std::get<CollectionModel>(model));
}

RewardVH::RewardVH(std::string_view layout, SceneObject& parent)
    : CellCollectionReward(Instantiate<lantern::CellCollectionReward>(layout, &parent)) {
    Root = CellCollectionReward->Object();
}

bool RewardVH::CanPresentModelType(const BaseModel& model) const {
    return std::holds_alternative<RewardModel>(model);
}

// Unlike `CollectionVH`, a model of the other kind is ignored here and the old picture stays.
void RewardVH::UpdateViews(const BaseModel& model) {
    const auto* reward = std::get_if<RewardModel>(&model);
    if (reward) ShowPrize(*CellCollectionReward->ImgMahjongFront, reward->MahjongSprite);
}

}  // namespace lantern
