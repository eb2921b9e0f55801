/*
 * Feeds the ranking to the recycling list, which asks for a holder by index, has it filled, and
 * asks whether an existing holder can serve another row. The answers depend on which kind of model
 * `_data` holds at that index. Players and the prize have different views, so a holder is reused
 * only for its own kind.
 */
#include "events/collection/CollectionListAdapter.h"

#include "engine/scene/Fields.h"

namespace lantern {

LANTERN_COMPONENT(CollectionListAdapter);

void CollectionListAdapter::ResetData(std::vector<BaseModel> models) {
    // The models are stored before the items are reset, because the list's callbacks look them up
    // in `_data` by index.
    _data = std::move(models);
    ResetItems(static_cast<int>(_data.size()));
}

CellCollection* CollectionListAdapter::CellAt(int index) const {
    const auto* holder = dynamic_cast<const CollectionVH*>(FindHolder(index));
    return holder ? holder->CellCollection.Get() : nullptr;
}

std::optional<ScrollTarget> CollectionListAdapter::EndNear(int index) const {
    // With 101 rows, indices 0 to 2 rest against the top, 99 and 100 against the bottom, and the
    // rest give nothing.
    if (index < ListRecoverNum) return ScrollTarget{0, 0, 0};
    if (index > ItemCount() - ListRecoverNum) return ScrollTarget{ItemCount() - 1, 1, 1};
    return std::nullopt;
}

void CollectionListAdapter::Describe(Fields& fields) {
    RecyclingList::Describe(fields);
    fields("CollectionRowLayout", CollectionRowLayout);
    fields("RewardRowLayout", RewardRowLayout);
}

std::unique_ptr<ItemHolder> CollectionListAdapter::CreateHolder(int index) {
    if (std::holds_alternative<RewardModel>(_data.at(index)))
        return std::make_unique<RewardVH>(RewardRowLayout, Content());
    return std::make_unique<CollectionVH>(CollectionRowLayout, Content());
}

void CollectionListAdapter::FillHolder(ItemHolder& holder) {
    static_cast<BaseVH&>(holder).UpdateViews(_data.at(holder.ItemIndex));
}

bool CollectionListAdapter::IsRecyclable(const ItemHolder& holder, int index) const {
    return static_cast<const BaseVH&>(holder).CanPresentModelType(_data.at(index));
}

}  // namespace lantern
