#pragma once

#include <string>
#include <vector>

// clang-format off
#define LANTERN_ANALYTIC_EVENTS(EVENT) \
    EVENT(Ad_theme_show) EVENT(Ad_firstwin_show) EVENT(Ad_giftbox_show) EVENT(show_sdk_consent_privacy) \
    EVENT(show_sdk_consent_option) EVENT(click_sdk_consent_save_accept) EVENT(click_sdk_consent_save_reject) \
    EVENT(click_sdk_consent_accept) EVENT(click_sdk_consent_more) EVENT(consent_gdpr_yes) EVENT(consent_gdpr_no) \
    EVENT(ATT_start) EVENT(ATT_authorized) EVENT(ATT_denied) EVENT(idfa_user) EVENT(Nonidfa_user) \
    EVENT(Total_Ads_Revenue_001) EVENT(Ad_Impression_Revenue) EVENT(AdLTV_OneDay_Top10Percent) \
    EVENT(AdLTV_OneDay_Top20Percent) EVENT(AdLTV_OneDay_Top30Percent) EVENT(AdLTV_OneDay_Top40Percent) \
    EVENT(AdLTV_OneDay_Top50Percent) EVENT(AdLTV_OneDay_Top60Percent) EVENT(TotalAdsRevenueFbToken) \
    EVENT(Ad_rewarded_video_click) EVENT(Ad_rewarded_session_show) EVENT(Total_Ads_Revenue_m) \
    EVENT(Total_Ads_Revenue_n) EVENT(Stage_end_1) EVENT(Stage_end_2) EVENT(Stage_end_3) EVENT(Stage_end_4) \
    EVENT(Stage_end_5) EVENT(Stage_end_6) EVENT(Stage_end_7) EVENT(Stage_end_8) EVENT(Stage_end_9) \
    EVENT(Stage_end_10) EVENT(Stage_end_15) EVENT(Stage_end_20) EVENT(Stage_end_25) EVENT(Stage_end_30) \
    EVENT(Stage_end_40) EVENT(Stage_end_50) EVENT(Stage_end_60) EVENT(Stage_end_70) EVENT(Stage_end_80) \
    EVENT(Stage_end_90) EVENT(Stage_end_100) EVENT(Stage_end_150) EVENT(Stage_end_300) EVENT(Stage_end_1000) \
    EVENT(p70_ltv_in_3days) EVENT(p85_ltv_in_3days) EVENT(p70_lv_in_3days) EVENT(p85_lv_in_3days) \
    EVENT(p70_time_in_3days) EVENT(p85_time_in_3days) EVENT(stage_start) EVENT(stage_restart) EVENT(stage_fail) \
    EVENT(stage_end) EVENT(stage_end_next_cli) EVENT(prop_get) EVENT(prop_used) EVENT(task_end) EVENT(task_start) \
    EVENT(race_end) EVENT(race_start) EVENT(co_event_start) EVENT(co_event_end) EVENT(magic_get) \
    EVENT(Notification_granted) EVENT(Notification_rejected) EVENT(Notification_click)
// clang-format on

namespace lantern {

/// The names of the analytics events, each equal to its constant's name, and of their parameters.
struct GAnalyticKey {
    /// One line of a developer build's checklist of events.
    struct AnalyticKeyItem {
        std::string Name;
        /// It must be seen before a release.
        bool Necessary = false;
        bool Logged = false;
    };

#define LANTERN_DECLARE_EVENT(name) static constexpr const char* name = #name;
    LANTERN_ANALYTIC_EVENTS(LANTERN_DECLARE_EVENT)
#undef LANTERN_DECLARE_EVENT

    static constexpr const char* ParamLv = "lv";
    static constexpr const char* ParamMode = "mode";
    static constexpr const char* ParamAmount = "amount";
    static constexpr const char* ParamItem = "item";
    static constexpr const char* ParamWay = "way";
    static constexpr const char* ParamGrade = "grade";
    static constexpr const char* ParamScore = "score";
    static constexpr const char* ParamDuration = "duration";
    static constexpr const char* ParamClassic = "classic";
    static constexpr const char* ParamShuffle = "shuffle";
    static constexpr const char* ParamHint = "hint";
    static constexpr const char* ParamUndo = "undo";
    static constexpr const char* ParamRVOne = "rv_1";
    static constexpr const char* ParamRVGiftBox = "gift_box";
    static constexpr const char* ParamAdPlacement = "Ad_Placement";
    static constexpr const char* ParamTaskType = "task_type";
    static constexpr const char* ParamTaskStageNum = "task_stage_num";
    static constexpr const char* ParamTaskNeedLv = "task_need_lv";
    static constexpr const char* Param_TaskStart_TaskType = "task_type";
    static constexpr const char* Param_RankEnd_Num = "rank_end_num";
    static constexpr const char* Param_RankEnd_Score = "rank_end_score";
    static constexpr const char* Param_RankEnd_Level = "rank_end_lvnum";
    static constexpr const char* Param_RankEnd_Lvnum_S = "rank_end_lvnum_s";
    static constexpr const char* Param_RankEnd_Lvnum_Nos = "rank_end_lvnum_nos";
    static constexpr const char* Param_RaceEnd_LvNum = "race_end_lvnum";
    static constexpr const char* Param_RaceEnd_EndTime = "race_end_time";
    static constexpr const char* Param_RaceEnd_EndRank = "race_end_rank";
    static constexpr const char* Param_co_event_id = "co_event_id";
    static constexpr const char* Param_co_event_no = "co_event_no";
    static constexpr const char* Param_co_rank_score = "co_rank_score";
    static constexpr const char* Param_co_rank_lv_num = "co_rank_lv_num";
    static constexpr const char* Param_co_rank_num = "co_rank_num";
    static constexpr const char* Param_if_co_magic_get = "if_co_magic_get";
    static constexpr const char* Param_co_magic_using = "co_magic_using";
    static constexpr const char* Param_co_magic_lv_num = "co_magic_lv_num";
    static constexpr const char* Param_co_magic_num = "co_magic_num";
    static constexpr const char* Param_magic_num = "magic_num";
    static constexpr const char* Param_TaskStart_TaskStageNum = "task_stage_num";

    /// The events that have a row in an analytics table, in the order above, none of them logged.
    static std::vector<AnalyticKeyItem> AllKeyDic();

    /// No kind of ad has an event for its showing, and `LogEvent` drops the empty name.
    static std::string InterstitialShowLog(auto /*type*/) { return ""; }
    static std::string RewardedShowLog(auto /*type*/) { return ""; }
};

}  // namespace lantern
