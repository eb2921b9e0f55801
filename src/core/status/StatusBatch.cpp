/*
 * Raises the store's hold count on construction and lowers it on destruction, which may trigger
 * the postponed write.
 */
#include "core/status/StatusBatch.h"

#include "core/status/StatusStore.h"
#include "core/status/StatusUtil.h"
#include "engine/host/Logger.h"

namespace lantern {

StatusBatch::StatusBatch() {
    StatusUtil::Cache().HoldWrites();
}

StatusBatch::~StatusBatch() {
    Guarded([] { StatusUtil::Cache().ReleaseWrites(); });
}

}  // namespace lantern
