#pragma once

#include <string>
#include <string_view>

#include "services/EventDic.h"

namespace lantern {

/// The user properties that the analytics services receive. The fields' names are those in the save and in reports.
struct UserInfoData {
    /// The highest classic level reached, counted from 1.
    int max_lv = 0;
    /// Level starts and restarts, ever.
    int lt_lv_count = 0;
    /// The last start-up, as `TimeTool` counts seconds.
    int last_open_time = 0;
    int continuous_login_days = 0;
    int max_continuous_login_days = 0;
    int lt_login_days = 0;
    /// Developer mode has been on at some time.
    bool if_cheat_on = false;
    std::string first_login_version;
    /// The face and background themes in use.
    int mah_chosen = 0;
    int bg_chosen = 0;
    std::string adjust_adgroup;
    std::string adjust_campaign;
    std::string adjust_creative;
    std::string adjust_network;

    /// A member that is missing or of another type keeps its default; text that is no JSON object gives a new record.
    static UserInfoData FromJson(std::string_view json);
    /// The fields in their order.
    EventDic ToEventDic() const;
};

}  // namespace lantern
