#include "drive/PanelSamples.h"
#include "screens/settings/PanelPopSetting.h"

namespace lantern {

namespace {

const PanelSamples kSamples{
    Sample<PanelPopSetting>(),
    Sample<PanelPopSetting>([] { return PanelPopSettingData{.FromGame = false}; }, "home"),
};

}  // namespace

}  // namespace lantern
