#pragma once

namespace lantern {

/// While one exists, assignments to the saved state stay in memory; the last to go writes them together, so that the
/// file holds all of them or none. Never keep one across a wait.
class StatusBatch {
public:
    StatusBatch();
    ~StatusBatch();
    StatusBatch(const StatusBatch&) = delete;
    StatusBatch& operator=(const StatusBatch&) = delete;
};

}  // namespace lantern
