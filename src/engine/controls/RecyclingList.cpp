/*
 * Shows a long list with few objects by handing the holders of rows that leave the viewport to
 * rows that enter it. A change of offset ends in `Refresh`, which releases, shows and places
 * holders until the items in view are covered. A row's height is known only once it has been
 * filled, so filling can shift the offset and the rows below, and positions are worked out again
 * after it. A glide drives the offset frame by frame and hands its callback over once, when it
 * arrives or is replaced.
 */
#include "engine/controls/RecyclingList.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/host/Clock.h"
#include "engine/motion/Ease.h"
#include "engine/scene/Fields.h"
#include "engine/scene/LayoutPass.h"

namespace lantern {

void RecyclingList::Describe(Fields& fields) {
    Scroller::Describe(fields);
    fields("padding", padding);
    fields("spacing", spacing);
}

void RecyclingList::Init() {
    if (std::exchange(_initialized, true)) return;
    RefreshGeometry();
    Initialized.Emit();
}

void RecyclingList::ResetItems(int count) {
    _itemCount = count;
    ReleaseAllBut(0, count);
    if (!_initialized) return;
    _rows.Reset((count + _columns - 1) / _columns, spacing.y);
    // Holders that stayed must be filled here, since `Refresh` fills only items that have no
    // holder yet. The row table is resized first because measuring looks the row up in it.
    for (const auto& holder : _visible) FillAndMeasure(*holder);
    RefreshGeometry();
}

void RecyclingList::RefreshGeometry() {
    if (!_initialized) return;
    _viewportSize = Viewport().Size();
    _columns = Columns();
    _rows.Reset((_itemCount + _columns - 1) / _columns, spacing.y);
    SetOffset(Clamped(Offset()));
}

Vec2 RecyclingList::ContentSize() const {
    return {0, padding.top + _rows.TotalHeight() + padding.bottom};
}

void RecyclingList::SetOffset(Vec2 offset) {
    _offset = offset.y;
    Refresh();
}

ItemHolder* RecyclingList::FindHolder(int index) const {
    const auto found = std::ranges::find(_visible, index, &ItemHolder::ItemIndex);
    return found == _visible.end() ? nullptr : found->get();
}

void RecyclingList::Refresh() {
    // One at a time, because measuring a row changes which others are in view.
    while (true) {
        auto [index, end] = WantedItems();
        ReleaseAllBut(index, end);
        while (index < end && FindHolder(index)) ++index;
        if (index == end) break;
        Show(index);
    }
    // Spares are hidden only after the loop, so a holder that was released and taken again in the
    // same pass is never switched off in between.
    for (const auto& holder : _spare) holder->Root->SetActive(false);
    PlaceHolders();
}

std::pair<int, int> RecyclingList::WantedItems() const {
    if (_rows.Count() == 0) return {0, 0};
    const float top = _offset - padding.top;
    const int lastRow = _rows.RowAt(top + Viewport().Size().y);
    // The last row may be partly filled: 10 items in 3 columns make 4 rows, and the end is min(12,
    // 10) = 10.
    return {_rows.RowAt(top) * _columns, std::min((lastRow + 1) * _columns, _itemCount)};
}

void RecyclingList::ReleaseAllBut(int first, int end) {
    for (auto& holder : _visible) {
        const int index = holder->ItemIndex;
        if (index < first || index >= end || !IsRecyclable(*holder, index)) _spare.push_back(std::move(holder));
    }
    // Holders moved to the spares left null pointers behind. They must go before anything reads
    // `_visible` again.
    std::erase(_visible, nullptr);
}

std::unique_ptr<ItemHolder> RecyclingList::TakeHolderFor(int index) {
    const auto fits = [&](const auto& holder) { return IsRecyclable(*holder, index); };
    const auto spare = std::find_if(_spare.rbegin(), _spare.rend(), fits);
    if (spare == _spare.rend()) return CreateHolder(index);
    std::unique_ptr<ItemHolder> holder = std::move(*spare);
    std::erase(_spare, nullptr);
    return holder;
}

void RecyclingList::Show(int index) {
    // Keeps `_visible` sorted by item, the order that `VisibleHolders` promises.
    const auto next = std::ranges::upper_bound(_visible, index, {}, &ItemHolder::ItemIndex);
    ItemHolder& holder = **_visible.insert(next, TakeHolderFor(index));
    holder.ItemIndex = index;
    holder.Root->SetActive(true);
    // The width has to be set before the row is measured, because its height may depend on it, as
    // with wrapped text.
    PlaceAcross(*holder.Root, index % _columns);
    FillAndMeasure(holder);
    for (const auto& each : _visible) each->Root->SetAsLastSibling();
}

void RecyclingList::FillAndMeasure(ItemHolder& holder) {
    Guarded([&] { FillHolder(holder); });
    LayoutPass::RebuildNow(*holder.Root);
    const int row = holder.ItemIndex / _columns;
    const float height = holder.Root->SizeDelta().y;
    // A row that reaches above the viewport grows upwards, so that what the player sees stays put.
    if (padding.top + _rows.Top(row) < _offset) _offset += height - _rows.Height(row);
    // Stored only after the offset was corrected, which needs the old height.
    _rows.SetHeight(row, height);
}

void RecyclingList::PlaceAcross(SceneObject& root, int /*column*/) const {
    const float height = root.Size().y;
    root.SetAnchors({0, 1}, {1, 1});
    root.SetOffsets({padding.left, -height}, {-padding.right, 0});
}

void RecyclingList::PlaceHolders() {
    for (const auto& holder : _visible) {
        SceneObject& root = *holder->Root;
        PlaceAcross(root, holder->ItemIndex % _columns);
        const float top = _offset - padding.top - _rows.Top(holder->ItemIndex / _columns);
        // `top` is how far the row's top lies above the viewport's. With an offset of 250, no
        // padding and a row at 200 it is 50; a height of 100 and a pivot of 0.5 then put the pivot
        // at 50 - 50 = 0, right on the edge.
        root.SetAnchoredPosition({root.AnchoredPosition().x, top - root.Size().y * (1 - root.Pivot().y)});
    }
}

float RecyclingList::OffsetOf(ScrollTarget target) const {
    if (_rows.Count() == 0) return 0;
    const int row = std::clamp(target.index / _columns, 0, _rows.Count() - 1);
    const float point = padding.top + _rows.Top(row) + _rows.Height(row) * target.itemPivot;
    return Clamped({0, point - Viewport().Size().y * target.viewportOffset}).y;
}

void RecyclingList::SettleOn(ScrollTarget target) {
    // Each try measures the rows it lands on, which may move the target.
    constexpr int kMostTries = 8;
    for (int i = 0; i < kMostTries && _offset != OffsetOf(target); ++i) SetOffset({0, OffsetOf(target)});
}

void RecyclingList::ScrollTo(ScrollTarget target) {
    SmoothScrollTo(target, 0);
}

void RecyclingList::SmoothScrollTo(ScrollTarget target, float seconds, Owner owner, Action done) {
    Init();
    if (_viewportSize != Viewport().Size()) RefreshGeometry();
    StopMovement();
    // The new glide is in place before the old one's callback runs at the end, so a scroll started
    // by that callback replaces this one and is not overwritten.
    auto replaced = std::exchange(_glide, Glide{target, _offset, seconds, std::move(owner), std::move(done)});
    if (seconds <= 0 || !IsActiveAndEnabled()) {
        SettleOn(target);
        Complete(std::exchange(_glide, {}));
    }
    Complete(std::move(replaced));
}

void RecyclingList::LateUpdate() {
    if (_viewportSize != Viewport().Size()) RefreshGeometry();
    // Comes before the base version, which draws the scroll bar from the new offset.
    if (_glide) AdvanceGlide();
    Scroller::LateUpdate();
}

void RecyclingList::AdvanceGlide() {
    _glide->elapsed += Clock::DeltaTime();
    // Cannot divide by zero, since a scroll without a duration is completed at once and is gone by
    // now.
    const float time = _glide->elapsed / _glide->seconds;
    if (time < 1)
        return SetOffset({0, std::lerp(_glide->from, OffsetOf(_glide->target), Evaluate(Ease::OutSine, time))});
    SettleOn(_glide->target);
    // `_glide` is emptied before the callback runs, so the callback may start another scroll.
    Complete(std::exchange(_glide, {}));
}

void RecyclingList::OnTakenOver() {
    Complete(std::exchange(_glide, {}));
}

void RecyclingList::OnDisable() {
    Scroller::OnDisable();
    // An object that is being destroyed drops the glide, and the line below then has nothing to
    // call.
    if (Object().IsDoomed()) _glide.reset();
    Complete(std::exchange(_glide, {}));
}

void RecyclingList::Complete(std::optional<Glide> glide) {
    if (glide && glide->done && glide->owner.Alive()) Guarded(glide->done);
}

}  // namespace lantern
