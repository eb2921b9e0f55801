#include <map>
#include <set>

#include "core/config/ResourceNames.h"
#include "core/language/LanguageConfig.h"
#include "core/language/LanguageService.h"
#include "drive/OnScreen.h"
#include "drive/PanelSamples.h"
#include "engine/controls/Button.h"
#include "engine/controls/Scroller.h"
#include "engine/input/HitTest.h"
#include "engine/resources/Layout.h"
#include "engine/scene/Scene.h"
#include "support/Scenario.h"
#include "ui/panels/UIPanel.h"
#include "ui/widgets/ShrinkText.h"

namespace lantern {
namespace {

constexpr float kSmallestTouchTarget = 120;
/// A button may be caught in the middle of a pulse.
constexpr float kTolerance = 1;

/// A row of a list may lie half outside its window, and shows whole once scrolled to; a text larger than the window
/// never does.
bool ScrollsIntoView(Text& text) {
    const auto* list = text.Object().GetComponentInParent<Scroller>();
    if (!list) return false;
    const Vec2 words = text.Object().WorldMatrix().Bounds(text.GetMesh().Bounds()).Size();
    const Vec2 window = list->Viewport().WorldBounds().Size();
    return words.x <= window.x + kTolerance && words.y <= window.y + kTolerance;
}

void ExpectWholeTexts(const SceneObject& panel, std::string_view language) {
    const OnScreen onScreen;
    for (Text* text : panel.GetComponentsInChildren<Text>()) {
        if (!text->IsActiveAndEnabled() || text->GetText().empty()) continue;
        const std::string& words = text->GetText();
        const std::string where = fmt::format("{}, {}: {}", language, text->Object().Name(), words);
        auto* fitted = dynamic_cast<ShrinkText*>(text);
        EXPECT_FALSE(fitted ? fitted->IsCut() : text->Layout().IsCut()) << "shortened: " << where;
        EXPECT_FALSE(onScreen.Clipped(*text) && !ScrollsIntoView(*text)) << "clipped: " << where;
        EXPECT_FALSE(text->Layout().missingGlyph) << where;
        EXPECT_EQ(words.find_first_of("{}"), std::string::npos) << "unfilled placeholder in " << where;
    }
}

struct TouchArea {
    /// In world space.
    Rect bounds;
    /// It is in a list, which may have scrolled it out of sight.
    bool scrolls = false;
};

std::map<const SceneObject*, TouchArea> ButtonsOf(const UIPanel& panel) {
    std::map<const SceneObject*, TouchArea> areas;
    DrawList list;
    for (const auto& [graphic, state, sequence] : list.Collect()) {
        SceneObject& object = graphic->Object();
        if (!graphic->raycastTarget || !state.takesTouches || state.alpha == 0) continue;
        const SceneObject* button = HandlerObject<Button>(&object);
        if (!button || button->GetComponentInParent<UIPanel>() != &panel) continue;
        const Rect bounds = object.WorldMatrix().Bounds(graphic->raycastPadding.Shrink(object.LocalRect()));
        if (bounds.Empty()) continue;
        TouchArea& area = areas.try_emplace(button, bounds, state.clip != DrawState::kUnclipped).first->second;
        area.bounds = area.bounds.Including(bounds.min).Including(bounds.max);
    }
    return areas;
}

void ExpectUsableButtons(const UIPanel& panel, std::string_view language) {
    const Rect screen = Scene::Instance().Root().LocalRect();
    for (const auto& [button, area] : ButtonsOf(panel)) {
        const std::string where = fmt::format("{}, {}", language, button->Name());
        const Vec2 whole = area.bounds.Size();
        const Vec2 seen = area.bounds.Intersection(screen).Size();
        EXPECT_GE(std::min(whole.x, whole.y), kSmallestTouchTarget - kTolerance) << where;
        // A backdrop that closes its panel reaches past the edges on purpose.
        if (area.scrolls || seen.x >= screen.Width() - kTolerance) continue;
        EXPECT_LE(std::max(whole.x - seen.x, whole.y - seen.y), kTolerance) << "off screen: " << where;
    }
}

UIPanel* PanelOfClass(std::string_view name) {
    for (UIPanel* panel : Scene::Instance().Root().GetComponentsInChildren<UIPanel>()) {
        if (ComponentTypes::NameOf(*panel) == name && !panel->Object().IsDoomed()) return panel;
    }
    return nullptr;
}

class PanelSamplesTest : public Scenario, public testing::WithParamInterface<std::size_t> {};

/// It grows by itself with tools/drive/samples/.
TEST_P(PanelSamplesTest, CanBeReadAndTouchedInEveryLanguage) {
    const PanelSample& sample = PanelSamples::All()[GetParam()];
    Launch();
    // Start-up goes on by itself, and would cover the sample.
    Do("wait 10");
    Do("open {} {}", sample.panel, sample.variant);
    ASSERT_EQ(std::ranges::count(State()["panels"], Json(sample.panel)), 1);
    const Ref<UIPanel> panel = PanelOfClass(sample.panel);

    // Some panels are gone within two seconds, and others take four to show their last button.
    for (const double seconds : {0.8, 4.0}) {
        driver->Wait(seconds);
        for (const auto& [language, code] : LanguageConfig::LanguageConfigDic) {
            LanguageService::Instance().CurrentLanguage = language;
            LanguageService::Instance().RefreshText();
            driver->Frame();
            if (!panel) return;
            ExpectWholeTexts(panel->Object(), code);
            if (seconds > 1) ExpectUsableButtons(*panel, code);
            // One language's report is enough to find the fault.
            if (HasFailure()) return;
        }
    }
    State();
}

/// A tablet's banner is a fixed number of pixels; on one with few of them it covers a quarter of the screen.
TEST_P(PanelSamplesTest, KeepTheirButtonsUsableAndClearOfASmallTabletsBanner) {
    const PanelSample& sample = PanelSamples::All()[GetParam()];
    options.engine.device.screenSize = {576, 768};
    options.engine.device.dpi = 132;
    // A player of the ordinary levels, who sees banners, and not yet the race's invitation.
    for (const char* key : {"CurrentClassicLevelIndex", "HighestClassicLevelIndex", "LevelComplete"}) Given(key, 23);
    for (const char* key : {"IsCompleteTutorial", "IsEnterClassicLevel", "IsTutorialHustle"}) Given(key, true);
    Given("HustlePopTime", "2030-01-01T00:00:00");
    Launch();
    Await("the banner", [this] { return State()["banner"] == true; });
    Do("open {} {}", sample.panel, sample.variant);
    Do("wait 4");
    const Ref<UIPanel> panel = PanelOfClass(sample.panel);
    const SceneObject* banner = Scene::Instance().Root().Search("HouseBanner");
    ASSERT_NE(banner, nullptr);
    // Some panels close by themselves, and the launch screen puts the banner away.
    if (!panel || !banner->ActiveInHierarchy()) return;

    // A panel drawn smaller to fit must still leave a finger room.
    ExpectUsableButtons(*panel, "576 x 768");
    const Rect area = banner->WorldBounds();
    const Rect screen = Scene::Instance().Root().LocalRect();
    for (const auto& [button, touch] : ButtonsOf(*panel)) {
        if (touch.scrolls || touch.bounds.Width() >= screen.Width() - kTolerance) continue;
        const Rect under = touch.bounds.Intersection(area);
        EXPECT_TRUE(under.Empty() || under.Height() <= kTolerance)
            << button->Name() << " lies " << under.Height() << " under the banner";
    }
}

INSTANTIATE_TEST_SUITE_P(Every, PanelSamplesTest, testing::Range<std::size_t>(0, PanelSamples::All().size()),
                         [](const testing::TestParamInfo<std::size_t>& each) {
                             const PanelSample& sample = PanelSamples::All()[each.param];
                             return fmt::format("{}_{}_{}", sample.panel, sample.variant, each.param);
                         });

using PanelCatalogueTest = Scenario;

TEST_F(PanelCatalogueTest, EveryPanelHasASample) {
    std::set<std::string_view> sampled;
    for (const PanelSample& sample : PanelSamples::All()) sampled.insert(sample.panel);
    Launch();
    SceneObject* shelf = Instantiate("uilevellayer");
    shelf->SetActive(false);

    std::set<std::string_view> shipped;
    const Json resources = Do("resources");
    for (const std::string layout : resources["layouts"]) {
        const auto* panel = Ref(Instantiate(layout, shelf))->GetComponent<UIPanel>();
        if (panel) shipped.insert(ComponentTypes::NameOf(*panel));
    }
    EXPECT_EQ(shipped, sampled);
}

/// Code and layouts ask for these by name, so each must build by itself, above whatever is open.
TEST_F(PanelCatalogueTest, EveryLayoutOfTheCatalogueBuilds) {
    Launch();
    for (const ResourceNames::Bundle& bundle : ResourceNames::Bundles()) {
        if (bundle.AssetKind != ResourceNames::Kind::Layout) continue;
        for (const std::string& layout : bundle.Assets) Do("show {}", layout);
    }
}

}  // namespace
}  // namespace lantern
