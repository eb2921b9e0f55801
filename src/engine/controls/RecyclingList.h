#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/controls/RowTable.h"
#include "engine/controls/Scroller.h"

namespace lantern {

/// The objects that show one item of a list, and later another. An adapter derives from it to keep their parts.
struct ItemHolder {
    virtual ~ItemHolder() = default;

    Ref<SceneObject> Root;
    int ItemIndex = -1;
};

/// A place to scroll to: `itemPivot` of the way down the item comes to lie `viewportOffset` of the way down the
/// viewport.
struct ScrollTarget {
    int index = 0;
    float viewportOffset = 0;
    float itemPivot = 0;
};

/// A vertical list that keeps only the rows in view and refills them as it scrolls. Derive from `ListAdapter`.
///
/// The rows hang from the top of the viewport, as wide as its padding allows, and are moved one by one; each is as high
/// as its root is once it has been filled. They are left alone while the list is at rest.
class RecyclingList : public Scroller {
public:
    /// After changing these, call `RefreshGeometry`.
    Insets padding;
    Vec2 spacing{0};

    /// The list shows nothing until `Init`, which its start calls unless somebody has.
    Signal<> Initialized;
    void Init();
    bool IsInitialized() const { return _initialized; }

    /// The parent for new rows.
    SceneObject& Content() const { return Viewport(); }
    int ItemCount() const { return _itemCount; }
    /// In the order of their items.
    const std::vector<std::unique_ptr<ItemHolder>>& VisibleHolders() const { return _visible; }
    /// Reads the padding and spacing again. A new viewport size is noticed by the end of the frame without it.
    void RefreshGeometry();

    /// The index is clamped, and so is the position.
    void ScrollTo(ScrollTarget target);
    /// Takes `seconds` of game time. `done` is always called, once: on arrival, or when the player, another scroll or
    /// hiding the list cuts the way short. Only the end of `owner` or the list's destruction drops it.
    void SmoothScrollTo(ScrollTarget target, float seconds, Owner owner = Owner::Run(), Action done = {});

    Vec2 Offset() const override { return {0, _offset}; }
    void Describe(Fields& fields) override;

protected:
    /// Makes the objects of one more row, of the kind that item needs, below `Content()`, and sets `Root`.
    virtual std::unique_ptr<ItemHolder> CreateHolder(int index) = 0;
    /// For a list with several kinds of rows: whether the holder can show that item.
    virtual bool IsRecyclable(const ItemHolder& /*holder*/, int /*index*/) const { return true; }
    virtual void FillHolder(ItemHolder& holder) = 0;
    /// Refills the rows in view. The position stays, as far as the new length allows.
    void ResetItems(int count);
    ItemHolder* FindHolder(int index) const;

    virtual int Columns() const { return 1; }
    /// Gives an item's root its anchors, its width and its place across the list.
    virtual void PlaceAcross(SceneObject& root, int column) const;

    Vec2 ContentSize() const override;
    void SetOffset(Vec2 offset) override;
    void OnTakenOver() override;
    void Start() override { Init(); }
    void LateUpdate() override;
    void OnDisable() override;

private:
    struct Glide {
        ScrollTarget target;
        float from;
        float seconds;
        Owner owner;
        Action done;
        float elapsed = 0;
    };

    void Refresh();
    /// The items in view, as [first, end).
    std::pair<int, int> WantedItems() const;
    void ReleaseAllBut(int first, int end);
    std::unique_ptr<ItemHolder> TakeHolderFor(int index);
    void Show(int index);
    void FillAndMeasure(ItemHolder& holder);
    void PlaceHolders();
    float OffsetOf(ScrollTarget target) const;
    void SettleOn(ScrollTarget target);
    void AdvanceGlide();
    static void Complete(std::optional<Glide> glide);

    RowTable _rows;
    std::vector<std::unique_ptr<ItemHolder>> _visible;
    std::vector<std::unique_ptr<ItemHolder>> _spare;
    std::optional<Glide> _glide;
    Vec2 _viewportSize{0};
    float _offset = 0;
    int _itemCount = 0;
    int _columns = 1;
    bool _initialized = false;
};

}  // namespace lantern
