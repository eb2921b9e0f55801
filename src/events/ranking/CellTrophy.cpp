/*
 * Draws a ranking row and lets it be swapped for another while the list moves. CellTrophy keeps
 * its own copy of the row and passes it to CellTrophyBg, which sets the texts, flag, gift box, bar
 * and highlight. InitData goes through RefreshUI, which also stops tweens and resets the position,
 * whereas RefreshCellType redraws the contents alone. `goal` decides whether there is a bar, and
 * `lastPlaceOfBox` which box a place gets.
 */
#include "events/ranking/CellTrophy.h"

#include <algorithm>

#include "engine/motion/Tween.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Fields.h"
#include "events/profile/Flags.h"

namespace lantern {

LANTERN_COMPONENT(CellTrophyBg);
LANTERN_COMPONENT(CellTrophy);

namespace {
constexpr float kFirstBoxScale = 0.9f;
constexpr const char* kBoxClip = "Hustle_RankImgBox";
}  // namespace

void CellTrophyBg::Show(const PlayerInfo& row) {
    TextName->LocalizationText(row.Name);
    ImgFlag->SetSprite(Resources::LoadSprite(Flags::SpriteName(row.Flag)));
    ShowRank(row.RankIndex);
    ShowPoints(row.Points());
    SetSelf(row.IsPlayer());
}

void CellTrophyBg::ShowRank(int rankIndex) {
    TextRank->LocalizationText(rankIndex + 1);
    // Finds the first limit above the zero-based index, so the limits must ascend. With 1, 2, 3,
    // index 1 gives 1 and so the sprite `img_box2`, while index 3 gives 3, past the last box, and
    // the box is hidden.
    const auto box = std::ranges::upper_bound(lastPlaceOfBox, rankIndex) - lastPlaceOfBox.begin();
    ImgBox->Object().SetActive(box < std::ssize(lastPlaceOfBox));
    if (!ImgBox->Object().ActiveSelf()) return;
    ImgBox->SetSprite(Resources::LoadSprite("atlas_rank", "img_box" + std::to_string(box + 1)));
    // Set for the other places too, because a row that showed first place may be given another.
    ImgBox->Object().SetScale(rankIndex == 0 ? kFirstBoxScale : 1);
}

void CellTrophyBg::ShowPoints(int points) {
    imgSliderBg->SetActive(goal > 0);
    // Leaving here also keeps a zero goal out of the division below.
    if (goal <= 0) return TextCount->LocalizationText(points);
    TextCount->LocalizationText("{0}/{1}", points, goal);
    // With a goal of 100, 25 points fill a quarter of the background's width, and 130 still stop
    // at its full width.
    const float filled = std::clamp(static_cast<float>(points) / static_cast<float>(goal), 0.0f, 1.0f);
    imgSlider->SetWidth(filled * imgSliderBg->Size().x);
}

void CellTrophyBg::SetSelf(bool isSelf) {
    playerPanel->SetActive(isSelf);
    for (TextBase* text : {TextRank.Get(), TextName.Get(), TextCount.Get()}) {
        // Both colours are set explicitly, so a row that stops being the player's loses the
        // highlight.
        text->RefreshColor(isSelf ? ColorType::TextPlayerName : ColorType::TitleSound);
    }
}

void CellTrophyBg::ShowEfx() {
    FXTokenUp->SetActive(true);
}

void CellTrophyBg::Describe(Fields& fields) {
    ViewController::Describe(fields);
    fields("goal", goal);
    // The first box's limit is not offered as a field, so it keeps the value the code gives it.
    fields("lastPlaceOfBox2", lastPlaceOfBox[1]);
    fields("lastPlaceOfBox3", lastPlaceOfBox[2]);
}

void CellTrophyBg::CheckLayout() const {
    FX_CellTrophy->RequireClip("Ani_Race_CellTrophy_Scale");
    FX_CellTrophy->RequireClip("Ani_Race_CellTrophy_RankMedal_Scale");
    FX_CellTrophy->RequireClip(kBoxClip);
}

void CellTrophy::InitData(PlayerInfo row, CellType cellType, ArrowType arrowType, ShowType showType) {
    _playerInfo = std::move(row);
    _cellType = cellType;
    _arrowType = arrowType;
    _showType = showType;
    RefreshUI();
}

void CellTrophy::RefreshUI() {
    SceneObject& face = cellTrophyBg->Object();
    // Killed before the position is reset, or a running tween could carry the row off again.
    Tween::KillAll(face);
    face.SetAnchoredPosition(Vec2(0));
    face.SetActive(true);
    cellTrophyBg->Show(_playerInfo);
}

void CellTrophy::RefreshCellType(CellType cellType, PlayerInfo row) {
    _cellType = cellType;
    // All of it: a row that kept its own id and flag would show another's name beside them.
    _playerInfo = std::move(row);
    cellTrophyBg->Show(_playerInfo);
}

void CellTrophy::PlayRankImgBoxAni() {
    if (_playerInfo.IsPlayer() && cellTrophyBg->ImgBox->Object().ActiveSelf())
        cellTrophyBg->FX_CellTrophy->Play(kBoxClip);
}

}  // namespace lantern
