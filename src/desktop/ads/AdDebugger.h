#pragma once

#include <functional>
#include <string>

#include "desktop/ads/AdOverlay.h"
#include "ui/buttons/BtnBehaviour.h"
#include "ui/widgets/TextBase.h"

namespace lantern {

/// Shows developers what the house plugin holds, live.
class AdDebugger : public AdOverlay {
public:
    Part<BtnBehaviour> BtnClose{this, "BtnClose"};
    Part<TextBase> TextReport{this, "TextReport"};

    /// Asks `report` every frame, for as long as `owner` lasts.
    void Follow(Owner owner, std::function<std::string()> report);

protected:
    void Awake() override;
    void Update() override { _refresh.Emit(); }

private:
    Signal<> _refresh;
};

}  // namespace lantern
