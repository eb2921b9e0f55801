#pragma once

#include <string>
#include <vector>

#include "events/collection/CollectionRows.h"

namespace lantern {

/// The scrolling ranking of the collection event, with the prize as a row of its own.
class CollectionListAdapter : public RecyclingList {
public:
    /// This near an end of the list, a row cannot be centred: the list rests against that end.
    static constexpr int ListRecoverNum = 3;

    std::string CollectionRowLayout = "cellcollection";
    std::string RewardRowLayout = "cellcollectionreward";

    const std::vector<BaseModel>& Data() const { return _data; }
    /// Shown at once, or when the list is initialised.
    void ResetData(std::vector<BaseModel> models);
    void RefreshScrollViewInfo() { RefreshGeometry(); }

    /// None unless that row is in view and shows a player.
    CellCollection* CellAt(int index) const;
    /// The end of the list that the row is near, if any.
    std::optional<ScrollTarget> EndNear(int index) const;

    void Describe(Fields& fields) override;

protected:
    std::unique_ptr<ItemHolder> CreateHolder(int index) override;
    void FillHolder(ItemHolder& holder) override;
    bool IsRecyclable(const ItemHolder& holder, int index) const override;

private:
    std::vector<BaseModel> _data;
};

}  // namespace lantern
