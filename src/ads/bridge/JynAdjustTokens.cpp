/*
 * Gathers the tokens into a map through one shared filter, so that an event without a usable token
 * has no entry at all.
 */
#include "ads/bridge/JynAdjustTokens.h"

namespace lantern {

std::map<std::string, std::string> JynAdjustTokens::GetDic() const {
    std::map<std::string, std::string> tokens;
    // The optional is tested before it is read. A token that holds an empty text is skipped just
    // like one that was not set.
    const auto add = [&tokens](const char* eventName, const Token& token) {
        if (token && !token->empty()) tokens[eventName] = *token;
    };
    add(JynAdEvents::Top10, Top10Token);
    add(JynAdEvents::Top20, Top20Token);
    add(JynAdEvents::Top30, Top30Token);
    add(JynAdEvents::Top40, Top40Token);
    add(JynAdEvents::Top50, Top50Token);
    add(JynAdEvents::Top60, Top60Token);
    add(JynAdEvents::AdImpressionRevenue, ADImpressionRevenueToken);
    add(JynAdEvents::TotalAdsRevenue001, TotalAdsRevenue001Token);
    add(JynAdEvents::TotalAdsRevenueM, TotalAdsRevenueMToken);
    add(JynAdEvents::TotalAdsRevenueN, TotalAdsRevenueNToken);
    return tokens;
}

}  // namespace lantern
