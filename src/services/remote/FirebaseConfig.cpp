/*
 * Holds the one table of fallback values for remote configuration. FirebaseService hands it to the
 * remote client, and FirebaseUtil looks into it directly when the client gives no value or one
 * that does not parse.
 */
#include "services/remote/FirebaseConfig.h"

#include "services/remote/GFirebaseKey.h"

namespace lantern {

const EventDic& FirebaseConfig::RemoteConfigDefaultDic() {
    // Built at the first call. Readers go through an entry's text, so "9" here still reads as the
    // int 9.
    static const EventDic defaults{
        {GFirebaseKey::update_popup, ""},
        {GFirebaseKey::rate_pop_level, "9"},
        {GFirebaseKey::openad_config, "0,0,0,0,0,0"},
        {GFirebaseKey::first_interstitial, 11},
        {GFirebaseKey::ad_enter_interval, -1},
        {GFirebaseKey::ad_done_interval, 0},
        {GFirebaseKey::ad_interval, 60},
        {GFirebaseKey::ab_high_light_state, false},
        {GFirebaseKey::ab_test_group_game_common, 0},
        // The rest are the ad plugin's.
        {"AdLTV_OneDay_Top10Percent", 0.4f},
        {"AdLTV_OneDay_Top20Percent", 0.3f},
        {"AdLTV_OneDay_Top30Percent", 0.2f},
        {"AdLTV_OneDay_Top40Percent", 0.1f},
        {"AdLTV_OneDay_Top50Percent", 0.08f},
        {"AdLTV_OneDay_Top60Percent", 0.05f},
        {"adsdk_enable_banner", true},
        {"adsdk_enable_interstitial", true},
        {"adsdk_enable_rewarded", true},
        {"adsdk_enable_mrec", true},
    };
    return defaults;
}

}  // namespace lantern
