#include "board/items/MagicManager.h"

#include "board/items/ComMagic.h"
#include "board/play/UndoManager.h"
#include "core/pools/PoolManager.h"
#include "core/sound/SoundUtil.h"
#include "engine/host/Bus.h"
#include "services/native/PlatformUtil.h"
#include "ui/panels/PanelEvents.h"
#include "ui/panels/UIKit.h"

namespace lantern {
namespace {

constexpr double kTrailSeconds = 0.4;
constexpr int kTrailSegments = 10;
/// How far a trail's control point lies to the side, as a share of its length.
constexpr float kTrailBend = 0.3f;
constexpr Vec2 kToastPosition{-43, -46};

/// The left trail bows to the left and the right one to the right, so that the two open like a pair of arms.
std::vector<Vec2> TrailPath(Vec2 start, Vec2 end, bool isLeft) {
    const Vec2 way = end - start;
    const float bend = (end.y >= 0) == isLeft ? -kTrailBend : kTrailBend;
    const Vec2 control = (start + end) / 2.0f + Vec2(way.y, -way.x) * bend;
    return MagicManager::GenerateBezierCurve(start, control, end, kTrailSegments);
}

}  // namespace

void MagicManager::Undo(const UndoHistoryData& record) {
    if (record.MatchMagic) _curMagicCount -= 2;
}

void MagicManager::ResetMagicCount() {
    HideMagicToast();
    _curMagicCount = 0;
}

void MagicManager::PlayEfxMagic(Vec2 start, std::array<Vec2, 2> ends, SceneObject& root, Action onComplete) {
    SoundUtil::PlaySound(GSoundKey::magic_swish);
    if (ends[0].x > ends[1].x) std::swap(ends[0], ends[1]);
    FlyTrail(TrailPath(start, ends[0], /*isLeft=*/true), root);
    FlyTrail(TrailPath(start, ends[1], /*isLeft=*/false), root);
    // Timed apart from the trails, so that the pair is cleared whatever becomes of them.
    Sequence(_arrivals).AppendInterval(kTrailSeconds).OwnedBy(root).OnComplete(std::move(onComplete));
}

void MagicManager::CancelTrails() {
    _trails.CancelAll();
    _arrivals.EndOwnedWork();
}

void MagicManager::FlyTrail(std::vector<Vec2> path, SceneObject& root) {
    SceneObject* trail = BorrowInto(ObjectPoolName::EFX_MAGIC_TRAIL_POOL, root, path.front());
    if (!trail) return;
    trail->SetActive(true);
    _trails.ReturnAfter(*trail, Sequence(trail).Append(Tween::PathLocal(trail, std::move(path), kTrailSeconds)));
}

std::vector<Vec2> MagicManager::GenerateBezierCurve(Vec2 p0, Vec2 p1, Vec2 p2, int n) {
    std::vector<Vec2> points{p0};
    for (int i = 1; i <= n; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(n);
        points.push_back((1 - t) * (1 - t) * p0 + 2 * t * (1 - t) * p1 + t * t * p2);
    }
    return points;
}

void MagicManager::ShowMagicToast() {
    SceneObject* toast = PoolManager::Instance().GetObjectFromPool(ObjectPoolName::COM_MAGIC_POOL, false);
    if (!toast) return;
    ComMagic& counter = UIKit::AddOnRoot(*Ref(toast->GetComponent<ComMagic>()), UILevel::NavigationBar);
    toast->SetScale(1);
    toast->SetAnchoredPosition(kToastPosition - Vec2(0, PlatformUtil::AdaptHeight().TopSafeAreaHeight));
    counter.Show();
    counter.PlayAni();
    _toasts.ReturnAfter(*toast, Sequence(toast).AppendInterval(counter.GetAnimationDuration()));
    SoundUtil::PlaySound(GSoundKey::Eff_item_collect);
}

void MagicManager::HideMagicToast() {
    GEvent_ComMagic_Change change;
    change.Animation = true;
    change.UILevel = UILevel::PopNavigationBar;
    Bus::Send(change);
}

}  // namespace lantern
