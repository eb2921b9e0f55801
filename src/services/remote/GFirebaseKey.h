#pragma once

namespace lantern {

/// The names of the remote values that the game reads. `FirebaseConfig` has their defaults.
struct GFirebaseKey {
    static constexpr const char* update_popup = "update_popup";
    static constexpr const char* rate_pop_level = "rate_pop_level";
    static constexpr const char* openad_config = "openad_config";
    static constexpr const char* first_interstitial = "first_interstitial";
    static constexpr const char* ad_enter_interval = "ad_enter_interval";
    static constexpr const char* ad_done_interval = "ad_done_interval";
    static constexpr const char* ad_interval = "ad_interval";
    static constexpr const char* ab_high_light_state = "ab_high_light_state";
    static constexpr const char* ab_test_group_game_common = "ab_test_group_game_common";
};

}  // namespace lantern
