#pragma once

#include "engine/controls/RecyclingGrid.h"

namespace lantern {

/// A recycling list of `Item`s shown by `Holder`s. A subclass says how a holder is made and how it is filled.
template <class Item, class Holder, class View = RecyclingList>
class ListAdapter : public View {
public:
    const std::vector<Item>& Items() const { return _items; }
    /// Shown at once, or when the list is initialised.
    void SetItems(std::vector<Item> items) {
        _items = std::move(items);
        this->ResetItems(static_cast<int>(_items.size()));
    }

    /// None for an item that is not in view.
    Holder* HolderIfVisible(int index) const { return static_cast<Holder*>(this->FindHolder(index)); }

protected:
    /// Makes the objects of one more row below `Content()`, and sets the holder's `Root`.
    virtual std::unique_ptr<Holder> CreateViewsHolder() = 0;
    /// Shows the item at the holder's `ItemIndex`. The holder may have shown any other before.
    virtual void UpdateViewsHolder(Holder& holder) = 0;

private:
    std::unique_ptr<ItemHolder> CreateHolder(int /*index*/) final { return CreateViewsHolder(); }
    void FillHolder(ItemHolder& holder) final { UpdateViewsHolder(static_cast<Holder&>(holder)); }

    std::vector<Item> _items;
};

template <class Item, class Holder>
using GridAdapter = ListAdapter<Item, Holder, RecyclingGrid>;

}  // namespace lantern
