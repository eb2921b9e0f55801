/*
 * Lists samples of the settings, theme, feedback and information panels, which need no state
 * prepared beforehand. Only the settings panel has a second variant, with FromGame turned off, to
 * show it as opened from the home screen.
 */
#include "drive/PanelSamples.h"
#include "screens/about/PanelPopAbout.h"
#include "screens/about/PanelPopPrivacy.h"
#include "screens/feedback/PanelPopFeedback.h"
#include "screens/rating/PanelPopRate.h"
#include "screens/settings/PanelPopLanguage.h"
#include "screens/settings/PanelPopSetting.h"
#include "screens/themes/PanelPopTheme.h"

namespace lantern {

namespace {

const PanelSamples kSamples{
    Sample<PanelPopSetting>(),  Sample<PanelPopSetting>([] { return PanelPopSettingData{.FromGame = false}; }, "home"),
    Sample<PanelPopLanguage>(), Sample<PanelPopTheme>(),
    Sample<PanelPopAbout>(),    Sample<PanelPopPrivacy>(),
    Sample<PanelPopRate>(),     Sample<PanelPopFeedback>(),
};

}  // namespace

}  // namespace lantern
