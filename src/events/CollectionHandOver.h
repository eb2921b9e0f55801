#pragma once

#include "engine/host/Signal.h"
#include "services/Seam.h"

namespace lantern {

/// The last stop of the pop-ups that follow a won level, which the collection event plugs into its `Seam`.
class CollectionHandOver {
public:
    virtual ~CollectionHandOver() = default;

    /// Whether the event is open or waiting to close.
    virtual bool IsRunning() const = 0;
    /// Pushes the event's pop-up in its after-a-level form; `onNext` starts the next level.
    virtual void Push(Action onNext) = 0;

    /// None when the chain ends without it.
    static CollectionHandOver* Due() {
        CollectionHandOver* event = Seam<CollectionHandOver>::Get();
        return event && event->IsRunning() ? event : nullptr;
    }
};

}  // namespace lantern
