/*
 * Moves data between the game's services and the ad plugin. Attribution tokens and the user id go
 * out to the plugin, and the plugin's running ad value comes back to be logged as milestones. The
 * functions keep no state here: which milestones are already logged is remembered through
 * `StatusUtil`.
 */
#include "ads/AdReports.h"

#include "ads/JynAdSdk.h"
#include "ads/bridge/JynAdjustTokens.h"
#include "core/config/GameConfig.h"
#include "core/lifecycle/LaunchManager.h"
#include "core/status/StatusUtil.h"
#include "services/analytics/AnalyticService.h"
#include "services/backend/NetworkRequestUtil.h"

namespace lantern {
namespace {

// An empty token becomes nothing, which the bridge hands to the plugin as null instead of as an
// empty text.
JynAdjustTokens::Token TokenOf(const char* eventName) {
    std::string token = AnalyticService::Instance().AdjustToken(eventName);
    if (token.empty()) return std::nullopt;
    return token;
}

void LogMilestone(const char* eventName) {
    AnalyticService::Instance().FBLogEvent(eventName);
    AnalyticService::Instance().LogEvent(eventName);
}

}  // namespace

void AdReports::AddAdjustToken() {
    JynAdSdk::SetAdjustTokens(JynAdjustTokens::Builder()
                                  .TokenOfTop10(TokenOf(JynAdEvents::Top10))
                                  .TokenOfTop20(TokenOf(JynAdEvents::Top20))
                                  .TokenOfTop30(TokenOf(JynAdEvents::Top30))
                                  .TokenOfTop40(TokenOf(JynAdEvents::Top40))
                                  .TokenOfTop50(TokenOf(JynAdEvents::Top50))
                                  .TokenOfTop60(TokenOf(JynAdEvents::Top60))
                                  .TokenOfAdImpressionRevenue(TokenOf(JynAdEvents::AdImpressionRevenue))
                                  .TokenOfTotalAdsRevenue001(TokenOf(JynAdEvents::TotalAdsRevenue001))
                                  .TokenOfTotalAdsRevenueM(TokenOf(JynAdEvents::TotalAdsRevenueM))
                                  .TokenOfTotalAdsRevenueN(TokenOf(JynAdEvents::TotalAdsRevenueN))
                                  .TokenOfTotalAdsRevenueFb(TokenOf(GAnalyticKey::TotalAdsRevenueFbToken))
                                  .Build());
}

void AdReports::SendUserId() {
    // The token arrives through a callback, which captures nothing and so depends on no object
    // still being there. An empty token leaves the user id unset.
    NetworkRequestUtil::AccountToken([](const std::string& token) {
        if (!token.empty()) JynAdSdk::SetUserId(NetworkRequestUtil::UserIdOf(token));
    });
}

void AdReports::LogAdRevenueEvent() {
    if (!LaunchManager::InstallDayIn3()) return;
    const double value = JynAdSdk::GetLtAdValue();
    // The two thresholds are checked apart, so one call can log both. With thresholds of 1 and 2,
    // a value of 2.5 logs p70 and p85 together, while 1.5 logs p70 now and leaves p85 for a later
    // call.
    if (value >= GameConfig::TotalAdRevenueP70 && !StatusUtil::IsLogTotalAdRevenueP70()) {
        LogMilestone(GAnalyticKey::p70_ltv_in_3days);
        StatusUtil::SetIsLogTotalAdRevenueP70(true);
    }
    if (value >= GameConfig::TotalAdRevenueP85 && !StatusUtil::IsLogTotalAdRevenueP85()) {
        LogMilestone(GAnalyticKey::p85_ltv_in_3days);
        StatusUtil::SetIsLogTotalAdRevenueP85(true);
    }
}

}  // namespace lantern
