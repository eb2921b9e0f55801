#pragma once

#include "ui/panels/UIPanel.h"

namespace lantern {

/// The wait until a panel has finished closing. For none, or one that has, it is over at once.
Completion UntilClosed(UIPanel* panel);

inline Completion operator co_await(UIPanel& panel) {
    return UntilClosed(&panel);
}

/// What a push gives: a weak handle to the panel, empty when the push failed. `co_await` it to wait until it has
/// closed.
template <class T>
class PanelHandle : public Ref<T> {
public:
    using Ref<T>::Ref;

    Completion operator co_await() const { return UntilClosed(this->Get()); }
};

}  // namespace lantern
