/*
 * Takes the newest pair off the history and hands the same record first to GameManager, then to
 * ComboManager. An empty history gives only a toast.
 */
#include "board/play/UndoManager.h"

#include "board/flow/GameManager.h"
#include "board/scoring/ComboManager.h"
#include "core/language/GLanguageKey.h"
#include "ui/toasts/ToastManager.h"

namespace lantern {

void UndoManager::Undo() {
    if (_stackUndoHistory.empty()) return ToastManager::Instance().ShowToast(GLanguageKey::toast_no_undo_step);
    const UndoHistoryData record = std::move(_stackUndoHistory.back());
    _stackUndoHistory.pop_back();
    GameManager::Instance().Undo(record);
    ComboManager::Instance().Undo(record);
}

}  // namespace lantern
