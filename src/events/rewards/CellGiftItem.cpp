/*
 * Shows a gift item's icon and count, and plays its entrance and its doubling.
 */
#include "events/rewards/CellGiftItem.h"

#include "engine/motion/Tween.h"
#include "engine/resources/Resources.h"

namespace lantern {

LANTERN_COMPONENT(CellGiftItem);

void CellGiftItem::InitCell(std::pair<GEnum::ItemType, int> item) {
    if (item.first == GEnum::ItemType::Hint) ImgBg->SetSprite(Resources::LoadSprite("atlas_game/ic_hint"));
    if (item.first == GEnum::ItemType::Shuffle) ImgBg->SetSprite(Resources::LoadSprite("atlas_game/ic_replay"));
    _count = item.second;
    TextCount->LocalizationText("x{0}", _count);
}

void CellGiftItem::PlayEfx() {
    FX_Giftitem->Play();
    MainBg->Play("Giftitem_start");
}

void CellGiftItem::PlayDouble() {
    // `_count` keeps the single amount, so a count of 3 shows "x6" however often this is called.
    TextCount->LocalizationText("x{0}", 2 * _count);
    Tween::Scale(TextCount, 1, 0.4).From(2);
}

}  // namespace lantern
