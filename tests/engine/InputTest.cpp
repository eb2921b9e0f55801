/*
 * Pointer events are fed to the engine by hand, and the tests check which object they reach and
 * what it makes of them. World points are turned into screen points by At(), handed to the shared
 * Input and, where needed, followed by a Frame() before results are read. Hit testing and collider
 * overlap are asked directly, without pointer events.
 */
#include "engine/controls/Button.h"
#include "engine/input/Collider.h"
#include "engine/input/HitTest.h"
#include "engine/input/Input.h"
#include "engine/scene/Scene.h"
#include "support/EngineTest.h"

namespace lantern {
namespace {

// The calls are kept as words in one string, so a single comparison checks their order, their
// number and that none is missing.
struct DragProbe : Component, DragHandler {
    std::string heard;
    void OnBeginDrag(const PointerEvent& /*event*/) override { heard += "begin "; }
    void OnDrag(const PointerEvent& /*event*/) override { heard += "drag "; }
    void OnEndDrag(const PointerEvent& /*event*/) override { heard += "end "; }
};
LANTERN_COMPONENT(DragProbe);

class InputTest : public EngineTest {
protected:
    static Vec2 At(float x, float y) { return Scene::Instance().WorldToScreen({x, y}); }

    Input& input = Input::Instance();
};

TEST_F(InputTest, TheTopmostGraphicThatTakesTouchesIsHit) {
    // Both graphics cover the same 100 x 100 square, and "Later" wins by coming later in the tree.
    // Each edit changes one thing about that. The point (45, 45) is near a corner, so a mask of
    // size 20, which ends at 10, or a turn by 45 degrees takes it out of reach. A group with alpha
    // 0 is invisible but still takes touches.
    const std::pair<const char*, const char*> cases[] = {
        {"", "Later"},
        {R"(<Edit name="Earlier"><Canvas sortingOrder="20000000"/></Edit>)", "Earlier"},
        {R"(<Edit name="Holder"><Canvas sortingOrder="-1"/></Edit>)", "Earlier"},
        {R"(<Edit name="Holder"><CanvasGroup alpha="0"/></Edit>)", "Later"},
        {R"(<Edit name="Holder"><CanvasGroup blocksRaycasts="false"/></Edit>)", "Earlier"},
        {R"(<Edit name="Holder" size="20"><Mask/></Edit>)", "Earlier"},
        {R"(<Edit name="Holder" scale="0"/>)", "Earlier"},
        {R"(<Edit name="Later" rotation="45"/>)", "Earlier"},
        {R"(<Edit name="Later" raycastTarget="false"/>)", "Earlier"},
    };
    for (const auto& [edit, expected] : cases) {
        Build(fmt::format(R"(<Object><Graphic name="Earlier" raycastTarget="true"/>
                                     <Object name="Holder"><Graphic name="Later" raycastTarget="true"/></Object>{}
                             </Object>)",
                          edit));
        EXPECT_EQ(HitTest().At(At(45, 45))->Name(), expected) << edit;
        // The names recur in each case, so the scene is emptied before the next edit looks for
        // them.
        Scene::Instance().Clear();
    }
}

TEST_F(InputTest, ADragBeyondTheThresholdTakesThePressFromAButton) {
    SceneObject& list = Build(R"(<DragProbe><Button name="Row" size="400"><Graphic raycastTarget="true"/></Button>
                                 </DragProbe>)");
    auto& button = *list.GetComponentInChildren<Button>();
    int clicks = 0;
    button.OnClick.Add(Owner::Run(), [&] { ++clicks; });

    // Moving by 3 stays within the threshold and still counts as a click.
    input.PointerDown(0, At(0, 0));
    input.PointerUp(0, At(3, 0));
    input.PointerDown(0, At(0, 0));
    // Moving by 60 starts a drag. The button reaches to 200, so the release is still over it, and
    // the missing second click comes from the drag and not from the place.
    input.PointerMove(0, At(60, 0));
    Frame();
    EXPECT_FALSE(button.IsPressed());
    input.PointerUp(0, At(60, 0));
    Frame();

    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(list.GetComponent<DragProbe>()->heard, "begin drag end ");
}

TEST_F(InputTest, OnlyAReleaseOverThePressedButtonClicks) {
    auto& button = *Build(R"(<Button><Graphic raycastTarget="true"/></Button>)").GetComponent<Button>();
    int clicks = 0;
    button.OnClick.Add(Owner::Run(), [&] { ++clicks; });

    // Three ways not to click: a second pointer while multi-touch is off, a release at 300 when
    // the button ends at 50, and a press that is cancelled.
    input.PointerDown(0, At(0, 0));
    input.PointerDown(1, At(0, 0));
    input.PointerUp(1, At(0, 0));
    input.PointerUp(0, At(300, 0));
    input.PointerDown(0, At(0, 0));
    input.CancelPointers();
    Frame();
    EXPECT_EQ(clicks, 0);

    input.multiTouchEnabled = true;
    // The first pointer is held outside the button, so the one click belongs to the second.
    input.PointerDown(0, At(300, 0));
    input.PointerDown(1, At(0, 0));
    input.PointerUp(1, At(0, 0));
    Frame();
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(input.Touches().at(0).Phase(), TouchPhase::Began);
    // A touch that begins and ends within one frame is still listed for that frame, as Ended.
    EXPECT_EQ(input.Touches().at(1).Phase(), TouchPhase::Ended);
}

TEST_F(InputTest, CollidersOverlapOnlyWhileEnabled) {
    // The root reaches to 50. "Near" begins at 90 - 50 = 40 and overlaps it, while "Far", scaled
    // to 70 wide, begins at 55. "Off" lies right on the root but is disabled. The root must not
    // find itself either.
    SceneObject& root =
        Build(R"(<Collider><Collider name="Near" pos="90 0"/><Collider name="Far" pos="90 0" scale="0.7"/>
                                           <Collider name="Off" enabled="false"/></Collider>)");
    std::vector<Ref<Collider>> found;

    root.GetComponent<Collider>()->FindOverlapping(found);

    ASSERT_EQ(found.size(), 1U);
    EXPECT_EQ(found[0]->Object().Name(), "Near");
}

}  // namespace
}  // namespace lantern
