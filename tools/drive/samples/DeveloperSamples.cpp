/*
 * Lists one sample for each developer panel, all with the default arguments of `Sample`, so no
 * state is prepared and no variant is named here.
 */
#include "drive/PanelSamples.h"
#include "screens/developer/PanelPopAnalytic.h"
#include "screens/developer/PanelPopCheat.h"
#include "screens/developer/PanelPopCheatOnlineRes.h"
#include "screens/developer/PanelPopFirebase.h"
#include "screens/developer/PanelPopThemeCheat.h"

namespace lantern {

namespace {

const PanelSamples kSamples{
    Sample<PanelPopCheat>(),          Sample<PanelPopAnalytic>(),   Sample<PanelPopFirebase>(),
    Sample<PanelPopCheatOnlineRes>(), Sample<PanelPopThemeCheat>(),
};

}  // namespace

}  // namespace lantern
