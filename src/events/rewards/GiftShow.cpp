/*
 * Turns a prize into pictures and motion: a line of words, a dressed chest, and a row of gift
 * cells. A row is filled first, then raised, then dismissed. No state is kept between these steps,
 * as each finds the cells anew among the row's children.
 */
#include "events/rewards/GiftShow.h"

#include <fmt/core.h>

#include "engine/motion/Tween.h"
#include "engine/resources/Layout.h"
#include "engine/resources/Resources.h"
#include "events/rewards/CellGiftItem.h"

namespace lantern {

namespace {

std::vector<CellGiftItem*> CellsOf(const SceneObject& row) {
    return row.GetComponentsInChildren<CellGiftItem>();
}

}  // namespace

TextData GiftShow::PlaceLine(int rankIndex) {
    using enum GLanguageKey;
    // A rank of 2 or more shares the last text, while the number shown is still its own: rank 4
    // reads tip4 with a 5.
    const GLanguageKey words = rankIndex == 0   ? trophy_reward_tip2
                               : rankIndex == 1 ? trophy_reward_tip3
                                                : trophy_reward_tip4;
    return TextData::Of(words, rankIndex + 1);
}

void GiftShow::DressChest(int chest, Image& base, Image& glow, Image& top) {
    const auto piece = [chest](std::string_view name) {
        // The number is padded to two digits: chest 3 with "glow" loads img_bigbox_glow_03.
        return Resources::LoadSprite("atlas_dailytask", fmt::format("img_bigbox_{}_{:02}", name, chest));
    };
    base.SetSprite(piece("base"));
    glow.SetSprite(piece("glow"));
    top.SetSprite(piece("top"));
}

void GiftShow::FillRow(SceneObject& row, const GiftItems& items) {
    for (CellGiftItem* cell : CellsOf(row)) cell->Object().Destroy();
    for (const auto& item : items) Instantiate<CellGiftItem>("cellgiftitem", &row)->InitCell(item);
}

Task GiftShow::RaiseRow(Owner, Ref<SceneObject> row) {
    row->SetActive(true);
    // Not awaited, so the hop runs while the row grows from 0. The sparkle waits for the growth
    // alone.
    Tween::MoveLocalY(row, 100, 0.15).Additive().Yoyo();
    co_await Tween::Scale(row, row->Scale(), 0.35).From(0);
    for (CellGiftItem* cell : CellsOf(*row)) cell->PlayEfx();
}

Task GiftShow::DismissRow(Owner, Ref<SceneObject> row, bool doubled) {
    if (doubled) {
        for (CellGiftItem* cell : CellsOf(*row)) cell->PlayDouble();
        co_await Delay(0.8);
    }
    for (CellGiftItem* cell : CellsOf(*row)) Tween::Scale(cell, 0, 0.5).Ease(Ease::InBack);
    // Outlasts the 0.5 s shrink by 0.2 s, so whoever awaits this resumes after the cells have
    // gone.
    co_await Delay(0.7);
}

}  // namespace lantern
