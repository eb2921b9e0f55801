#include "core/language/LanguageConfig.h"
#include "core/language/LanguageService.h"
#include "drive/PanelSamples.h"
#include "support/Scenario.h"
#include "ui/panels/UIKit.h"

namespace lantern {
namespace {

class PanelSamplesTest : public Scenario, public testing::WithParamInterface<std::size_t> {};

/// It grows by itself with tools/drive/samples/.
TEST_P(PanelSamplesTest, OpensWithoutAFaultAndNoTextIsCutInAnyLanguage) {
    const PanelSample& sample = PanelSamples::All()[GetParam()];
    Launch();
    // Start-up goes on by itself, and would cover the sample.
    Do("wait 10");
    Do("open {} {}", sample.panel, sample.variant);
    ASSERT_EQ(std::ranges::count(State()["panels"], Json(sample.panel)), 1);
    Do("wait 1");

    for (const auto& [language, code] : LanguageConfig::LanguageConfigDic) {
        LanguageService::Instance().CurrentLanguage = language;
        LanguageService::Instance().RefreshText();
        driver->Frame();
        const Json state = State();
        for (const Json& text : state["texts"]) {
            EXPECT_FALSE(text["cut"]) << code << ": " << text;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Every, PanelSamplesTest, testing::Range<std::size_t>(0, PanelSamples::All().size()),
                         [](const testing::TestParamInfo<std::size_t>& each) {
                             const PanelSample& sample = PanelSamples::All()[each.param];
                             return fmt::format("{}_{}_{}", sample.panel, sample.variant, each.param);
                         });

}  // namespace
}  // namespace lantern
