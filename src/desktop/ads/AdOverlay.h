#pragma once

#include "engine/host/Signal.h"
#include "engine/resources/Layout.h"
#include "engine/scene/Part.h"

namespace lantern {

/// The base of what the ad plugin lays over the game. It is no panel: like a phone's own window it lies above all of
/// them and above the input blocker, and takes every touch and the back key until it closes.
class AdOverlay : public Component {
public:
    /// Null when the layout is missing.
    template <class Overlay>
    static Overlay* Open(std::string_view layout) {
        Overlay* overlay = Instantiate<Overlay>(layout, &Parent());
        if (overlay) overlay->Cover();
        return overlay;
    }

    /// Emitted once.
    Signal<> Closed;

    void Close();
    bool IsOpen() const { return !Object().IsDoomed(); }

protected:
    virtual void OnBackKey() { Close(); }

private:
    static SceneObject& Parent();
    void Cover();
    bool IsTopmost() const;
};

}  // namespace lantern
