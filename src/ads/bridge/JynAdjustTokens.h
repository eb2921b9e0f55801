/*
 * Holds the attribution tokens on their way to the plugin. A caller chains the setters of
 * `Builder`, each of which fills one field, and `Build` hands out the result. From there the
 * fields are read one by one for the plugin's own builder, or `GetDic` gives them as a map.
 */
#pragma once

#include <map>
#include <optional>
#include <string>
#include <utility>

namespace lantern {

/// The names of the revenue events that the plugin reports by itself.
struct JynAdEvents {
    // Each name serves twice: `AdReports` looks up the token by it, and `GetDic` uses it as the
    // key.
    static constexpr const char* Top10 = "AdLTV_OneDay_Top10Percent";
    static constexpr const char* Top20 = "AdLTV_OneDay_Top20Percent";
    static constexpr const char* Top30 = "AdLTV_OneDay_Top30Percent";
    static constexpr const char* Top40 = "AdLTV_OneDay_Top40Percent";
    static constexpr const char* Top50 = "AdLTV_OneDay_Top50Percent";
    static constexpr const char* Top60 = "AdLTV_OneDay_Top60Percent";
    static constexpr const char* AdImpressionRevenue = "Ad_Impression_Revenue";
    static constexpr const char* TotalAdsRevenue001 = "Total_Ads_Revenue_001";
    static constexpr const char* TotalAdsRevenueM = "Total_Ads_Revenue_m";
    static constexpr const char* TotalAdsRevenueN = "Total_Ads_Revenue_n";
};

/// The attribution service's tokens for those events. Made by its `Builder`.
class JynAdjustTokens {
public:
    using Token = std::optional<std::string>;
    // Only declared here, because it holds a `JynAdjustTokens` by value and so needs the finished
    // class.
    class Builder;

    // A field that was not set stays nothing, which is distinct from an empty text.
    Token Top10Token, Top20Token, Top30Token, Top40Token, Top50Token, Top60Token;
    Token ADImpressionRevenueToken;
    Token TotalAdsRevenue001Token, TotalAdsRevenueFbToken, TotalAdsRevenueMToken, TotalAdsRevenueNToken;

    /// The tokens that are set and not empty, by event name. The FB token belongs to no event and is never in it.
    std::map<std::string, std::string> GetDic() const;

private:
    // Being private, it leaves `Builder`, a nested class with access, as the way to start an empty
    // set.
    JynAdjustTokens() = default;
};

class JynAdjustTokens::Builder {
public:
    Builder& TokenOfTop10(Token token) { return Set(_tokens.Top10Token, token); }
    Builder& TokenOfTop20(Token token) { return Set(_tokens.Top20Token, token); }
    Builder& TokenOfTop30(Token token) { return Set(_tokens.Top30Token, token); }
    Builder& TokenOfTop40(Token token) { return Set(_tokens.Top40Token, token); }
    Builder& TokenOfTop50(Token token) { return Set(_tokens.Top50Token, token); }
    Builder& TokenOfTop60(Token token) { return Set(_tokens.Top60Token, token); }
    Builder& TokenOfAdImpressionRevenue(Token token) { return Set(_tokens.ADImpressionRevenueToken, token); }
    Builder& TokenOfTotalAdsRevenue001(Token token) { return Set(_tokens.TotalAdsRevenue001Token, token); }
    Builder& TokenOfTotalAdsRevenueFb(Token token) { return Set(_tokens.TotalAdsRevenueFbToken, token); }
    Builder& TokenOfTotalAdsRevenueM(Token token) { return Set(_tokens.TotalAdsRevenueMToken, token); }
    Builder& TokenOfTotalAdsRevenueN(Token token) { return Set(_tokens.TotalAdsRevenueNToken, token); }

    // Returns a copy, so the builder keeps its tokens and can be changed and built again.
    JynAdjustTokens Build() const { return _tokens; }

private:
    // `token` is the setter's own by-value parameter, so moving from it leaves the caller's token
    // as it was. Setting a field twice keeps the last value, even if that is nothing.
    Builder& Set(Token& field, Token& token) {
        field = std::move(token);
        return *this;
    }

    JynAdjustTokens _tokens;
};

}  // namespace lantern
