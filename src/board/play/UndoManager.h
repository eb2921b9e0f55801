#pragma once

#include <utility>
#include <vector>

#include "board/rules/TilePos.h"
#include "core/DrovSingleton.h"

namespace lantern {

class CellTile;

/// One matched pair, as it is needed to take it back.
struct UndoHistoryData {
    /// The two tiles under the positions they left, in the order they left.
    std::vector<std::pair<TilePos, Ref<CellTile>>> DicData;
    /// What the match added to the score.
    int ComboStepScore = 0;
    bool MatchMagic = false;
};

/// Takes back matched pairs, newest first. Free to use; a shuffle empties the history.
class UndoManager : public DrovSingleton<UndoManager> {
public:
    void Init() { CleanHistory(); }
    void CleanHistory() { _stackUndoHistory.clear(); }
    void AddHistory(UndoHistoryData record) { _stackUndoHistory.push_back(std::move(record)); }
    /// Only while `GameManager::CanUseUndo`. With nothing to take back it says so in a toast.
    void Undo();

private:
    std::vector<UndoHistoryData> _stackUndoHistory;
};

}  // namespace lantern
