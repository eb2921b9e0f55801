// The part of ComboManager that plays the sound and the effects of a match.

#include <algorithm>
#include <cmath>
#include <utility>

#include "board/scoring/ComboManager.h"
#include "board/scoring/MatchWidgets.h"
#include "board/themes/ThemeManager.h"
#include "core/pools/PoolManager.h"
#include "core/sound/SoundUtil.h"
#include "core/status/StatusUtil.h"
#include "core/tables/TemplateService.h"
#include "core/util/StringUtil.h"
#include "engine/motion/Timer.h"
#include "ui/panels/UIRoot.h"

namespace lantern {
namespace {

/// From the match being counted to its two tiles touching.
constexpr double kMeetingDelay = 0.34;
constexpr double kEffectSeconds = 2;
/// What the points of a match cover, in the space in which a tile is 296 wide.
constexpr Vec2 kPointsSize{440, 200};
/// Points lifted over others keep a twentieth of their height between them.
constexpr float kPointsStacking = 1.05f;

/// What one column of the combo's row names. The last row serves every combo without one of its own.
std::string NameFromRow(int combo, int ComboTemplate::* column, const char* format) {
    const TemplateTable<ComboTemplate>& table = TemplateService::Instance().GetComboTemplate();
    if (table.Count() == 0) return {};
    const ComboTemplate* own = table.Find(combo);
    const int index = (own ? *own : *std::prev(table.end())).*column;
    return index == -1 ? std::string() : StringUtil::Format(format, index);
}

}  // namespace

void ComboManager::PlayComboSound() {
    const std::string sound = GetComboSoundName(_combo);
    if (!sound.empty()) After(this, kMeetingDelay, [sound] { SoundUtil::PlaySound(sound); });
}

void ComboManager::PlayMatchEfx(SceneObject& parent, Vec2 position, float scale, bool isMagic) {
    PlayEffect(GetMatchEfxPoolName(isMagic), parent, position, scale,
               [this](SceneObject& burst) { RefreshMatchEfxMaterial(burst); });
}

void ComboManager::PlayComboEfx(SceneObject& parent) {
    const std::string pool = GetComboEfxName(_combo);
    if (!pool.empty()) PlayEffect(pool, parent, Vec2(0), 1, {}, &_tierShow);
}

void ComboManager::PlayComboScoreEfx(SceneObject& parent, Vec2 position, float scale) {
    SceneObject* effect =
        PlayEffect(ObjectPoolName::EFX_COMBO_SCORE_POOL, parent, position, scale, [this, scale](SceneObject& shown) {
            if (auto* points = shown.GetComponent<ComComboScore>()) StandClear(*points, scale);
        });
    if (auto* score = effect ? effect->GetComponent<ComComboScore>() : nullptr) score->SetScore(GetComboStepScore());
}

void ComboManager::PlayComboAniEfx(SceneObject& parent, Vec2 position, float scale) {
    if (_combo < 2) return;
    PlayEffect(
        ObjectPoolName::EFX_COMBO_ANI_POOL, parent, position, scale,
        [this, earned = _combo](SceneObject& effect) {
            // A combo that broke while the tiles were flying must not be announced as "x0".
            if (auto* count = effect.GetComponent<EfxComboAni>()) count->SetData(_combo < 2 ? earned : _combo);
        },
        &_countShow);
}

SceneObject* ComboManager::PlayEffect(const std::string& pool, Ref<SceneObject> parent, Vec2 position, float scale,
                                      std::function<void(SceneObject&)> prepare, Sequence* only) {
    SceneObject* effect = PoolManager::Instance().GetObjectFromPool(pool, /*autoActive=*/false);
    if (!effect) return nullptr;
    const Sequence sequence(effect);
    const Sequence previous = only ? std::exchange(*only, sequence) : Sequence();
    const auto show = [=] {
        // Completing it returns it to its pool before anything is drawn.
        if (previous.IsActive()) previous.Complete();
        if (!parent) return;
        effect->SetParent(parent);
        effect->SetLocalPosition(position);
        effect->SetScale(scale);
        if (prepare) prepare(*effect);
        effect->SetActive(true);
    };
    _effects.ReturnAfter(*effect,
                         sequence.AppendInterval(kMeetingDelay).AppendCallback(show).AppendInterval(kEffectSeconds));
    return effect;
}

void ComboManager::StandClear(ComComboScore& points, float scale) {
    SceneObject& shown = points.Object();
    std::erase_if(_points, [&points](const Ref<ComComboScore>& other) {
        return !other || !other->Object().ActiveSelf() || other.Get() == &points;
    });
    const Vec2 room = kPointsSize * scale;
    const float pitch = room.y * kPointsStacking;
    const Vec2 place = shown.LocalPosition();
    const std::vector<Ref<ComComboScore>> below = StepPast(points, room, pitch);
    if (points.FitsBelowTop()) {
        for (const Ref<ComComboScore>& other : below) other->StayUnder(points, pitch);
    } else {
        // Lifted, they would be pushed back down onto the others by the top of the room: they stand under them instead.
        shown.SetLocalPosition(place);
        for (const Ref<ComComboScore>& other : StepPast(points, room, -pitch)) points.StayUnder(*other, pitch);
    }
    _points.emplace_back(points);
}

std::vector<Ref<ComComboScore>> ComboManager::StepPast(ComComboScore& points, Vec2 room, float step) const {
    SceneObject& shown = points.Object();
    std::vector<Ref<ComComboScore>> passed;
    // Each pass that moves them puts them past one more of the others, so there are no more passes than others.
    for (std::size_t pass = 0; pass <= _points.size(); ++pass) {
        bool moved = false;
        for (const Ref<ComComboScore>& other : _points) {
            const SceneObject& placed = other->Object();
            // The other points have risen since they came, and go on rising as these do.
            const Vec2 gap = Vec2(placed.LocalPosition().x, other->Reached()) - shown.LocalPosition();
            if (placed.Parent() != shown.Parent() || !other->IsShowing() || std::abs(gap.x) >= room.x ||
                std::abs(gap.y) >= room.y)
                continue;
            shown.SetLocalPosition({shown.LocalPosition().x, other->Reached() + step});
            if (std::ranges::find(passed, other) == passed.end()) passed.push_back(other);
            moved = true;
        }
        if (!moved) break;
    }
    return passed;
}

std::string ComboManager::GetComboEfxName(int combo) const {
    return NameFromRow(combo, &ComboTemplate::comboEfxIndex, EFX_COMBO_NAME);
}

std::string ComboManager::GetComboSoundName(int combo) const {
    return NameFromRow(combo, &ComboTemplate::soundIndex, SOUND_NAME);
}

std::string ComboManager::GetMatchEfxPoolName(bool isMagic) const {
    return isMagic ? ObjectPoolName::EFX_MATCHING_MAGIC_POOL : ObjectPoolName::EFX_MATCHING_0_POOL;
}

void ComboManager::RefreshMatchEfxMaterial(SceneObject& effect) {
    ComMatchEfx* burst = GetMatchEfx(effect);
    if (!burst) return;
    burst->SetMatchMaterial(ThemeManager::Instance().GetTileMatchMaterial(StatusUtil::CurrentTileBGThemeIndex()));
}

ComMatchEfx* ComboManager::GetMatchEfx(SceneObject& effect) const {
    // The shipped bursts carry it on their root, so there is no search worth remembering.
    ComMatchEfx* own = effect.GetComponent<ComMatchEfx>();
    return own ? own : effect.GetComponentInChildren<ComMatchEfx>();
}

float ComboManager::GetScale() const {
    const Vec2 size = UIRoot::Instance().GetSize();
    return size.x / size.y * 2;
}

}  // namespace lantern
