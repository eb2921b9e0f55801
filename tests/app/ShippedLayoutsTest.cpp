#include "app/MainEnter.h"
#include "core/util/StringUtil.h"
#include "support/EngineTest.h"
#include "ui/panels/UIPanel.h"

namespace lantern {
namespace {

using ShippedLayoutsTest = EngineTest;

/// Building a layout checks its parts, sprites, materials and language keys, and runs each component's `CheckLayout`,
/// which asks for the clips and clip events that its code waits for. Nothing wakes, so no layout needs a game around
/// it.
TEST_F(ShippedLayoutsTest, EveryLayoutBuildsAndEveryPanelIsFoundUnderItsClassName) {
    MainEnter::PlaceScene();
    Frame();
    SceneObject& shelf = SceneObject::Create("Shelf");
    shelf.SetActive(false);

    const std::vector<std::string> names = Resources::NamesIn("layouts");
    ASSERT_FALSE(names.empty());
    for (const std::string& name : names) {
        const SceneObject* built = Instantiate(name, &shelf);
        EXPECT_EQ(Logger::TakeFaults(), std::vector<std::string>()) << name;
        const UIPanel* panel = built ? built->GetComponent<UIPanel>() : nullptr;
        if (!panel) continue;
        EXPECT_TRUE(Resources::HasLayout(StringUtil::ToLower(ComponentTypes::NameOf(*panel)))) << name;
        if (panel->ShowAnimationType == UIPanel::AnimationType::PanelPopAnimation ||
            panel->HideAnimationType == UIPanel::AnimationType::PanelPopAnimation) {
            EXPECT_TRUE(panel->Animation) << name << " has no clip player";
        }
    }
}

}  // namespace
}  // namespace lantern
