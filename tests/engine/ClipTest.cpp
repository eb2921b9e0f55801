/*
 * Builds small scenes from XML, moves time forward and checks where clips leave objects, fields
 * and messages. Make stores the scene in root, and Named and Probe look things up there afresh, so
 * Make has to come first. Animation and SkeletonAnimation are told which clip to play, while
 * Animator chooses through layers of states driven by parameters. The expected numbers follow from
 * key times and the time waited, so a change to a clip's text means working them out again.
 */
#include "engine/motion/Animation.h"
#include "engine/motion/Animator.h"
#include "engine/motion/Scheduler.h"
#include "engine/motion/SkeletonAnimation.h"
#include "engine/render/Graphic.h"
#include "engine/scene/CanvasGroup.h"
#include "engine/scene/Fields.h"
#include "engine/scene/SceneObject.h"
#include "support/EngineTest.h"

namespace lantern {
namespace {

class ClipProbe : public Component {
public:
    float glow = 0;
    std::string word;
    // Names and arguments are joined without a separator: event b with argument "!" followed by
    // event c reads "b!c".
    std::string messages;

    void Describe(Fields& fields) override {
        fields("glow", glow);
        fields("word", word);
    }

    bool OnMessage(std::string_view name, std::string_view argument) override {
        messages.append(name).append(argument);
        return true;
    }
};
LANTERN_COMPONENT(ClipProbe);

class ClipTest : public EngineTest {
protected:
    // Player has to sit on the root element of the XML, since it is looked up on root itself and
    // dereferenced at once.
    template <class Player>
    Player& Make(std::string_view xml) {
        root = Build(xml);
        return *root->GetComponent<Player>();
    }

    SceneObject& Named(std::string_view name) const { return *Ref(root->Search(name)); }
    ClipProbe& Probe() const { return *root->GetComponent<ClipProbe>(); }

    // Turns false once the object is destroyed, which is how the event test sees that a handler
    // removed the scene.
    Ref<SceneObject> root;
};

TEST_F(ClipTest, TracksDriveEveryKindOfProperty) {
    auto& animation = Make<Animation>(R"(<Animation playOnEnable="true"><ClipProbe/>
        <Object name="Box"><Graphic name="Dot"/></Object>
        <clip name="Open">
          <track ease="Linear" ClipProbe.glow="0: 0, 1: 8" word="0: a, .5: b c"/>
          <track target="Box" scale="0: 0, .5: 2 4 OutQuad, 1: 1" alpha="0: 0, 1: 1 Linear" offset="0: 8 -4, 1: 0"/>
          <track target="Dot" color="0: #000, 1: #f00 Linear" active="0: false, .5: true" rotation="45"/>
        </clip></Animation>)");
    EXPECT_EQ(Named("Box").AnchoredPosition(), Vec2(8, -4));
    // An offset is added to the position rather than replacing it, so a move made during play
    // becomes the new base. When the offset reaches 0 at the end, the box stands at exactly 100
    // 100.
    Named("Box").SetAnchoredPosition({100, 100});
    Wait(0.25);
    // Time .25 is half way to the key at .5, where OutQuad gives 1 - 0.5 * 0.5 = 0.75, and 0.75 of
    // 4 is 3.
    EXPECT_NEAR(Named("Box").Scale().y, 3, 1e-3);
    EXPECT_NEAR(Named("Box").GetComponent<CanvasGroup>()->alpha, 0.25, 1e-3);
    EXPECT_NEAR(Named("Dot").GetComponent<Graphic>()->GetColor().r, 0.25, 1e-3);
    EXPECT_NEAR(Probe().glow, 2, 1e-3);
    EXPECT_FALSE(Named("Dot").ActiveSelf());
    EXPECT_EQ(Named("Dot").Rotation(), 45);
    Wait(0.75);
    EXPECT_FALSE(animation.IsPlaying());
    EXPECT_TRUE(Named("Dot").ActiveSelf());
    EXPECT_EQ(Probe().word, "b c");
    EXPECT_EQ(Named("Box").AnchoredPosition(), Vec2(100));
}

TEST_F(ClipTest, AStaggerCoversTheChildrenOfTheMomentAndSurvivesTheirLoss) {
    auto& animation = Make<Animation>(R"(<Animation><Object name="A"/><Object name="B"/>
        <clip name="In"><track stagger=".25" x="0: 0, .5: 10 Linear"/></clip></Animation>)");
    SceneObject& added = SceneObject::Create("C", root);
    // C joined before Play and is counted: the third child starts at 2 * .25 and runs for .5,
    // which makes 1.
    EXPECT_FLOAT_EQ(animation.Play(), 1);
    Named("A").Destroy();
    Wait(0.5);
    // B keeps its delay of .25 although A is gone, so it is half way through its own .5. C's delay
    // of .5 has just run out, which leaves it at its first key.
    EXPECT_NEAR(Named("B").AnchoredPosition().x, 5, 1e-3);
    EXPECT_NEAR(added.AnchoredPosition().x, 0, 1e-3);
    animation.Sample("In", 9);
    EXPECT_EQ(added.AnchoredPosition().x, 10);
}

TEST_F(ClipTest, ALongFrameSkipsNoEventAndHandlersMayChangeTheClip) {
    auto& animation = Make<Animation>(R"(<Animation speed="150"><ClipProbe/>
        <clip name="Loop" length="1" loop="true">
          <event name="c"/><event name="a" at="0"/><event name="b" at=".25" argument="!"/></clip>
        <clip name="Once" length="1"><event name="x" at=".5"/><event name="y" at=".5"/><event name="z"/></clip>
        <clip name="Next"><event name="n"/></clip></Animation>)");
    animation.Play("Loop");
    Frame();
    // One frame spans two whole laps and part of a third. Within a lap the order follows time, not
    // declaration: a at 0, b at .25, and c, which gives no time, at the end.
    EXPECT_EQ(std::exchange(Probe().messages, {}), "ab!cab!cab!");
    // Changing the clip in the handler of x still lets y through, because it shares the moment .5,
    // but the later z is dropped.
    animation.OnEvent(animation, "x", [&] { animation.Play("Next"); });
    animation.Play("Once");
    Wait(1);
    EXPECT_EQ(Probe().messages, "xyn");

    // Here the handler destroys the very animation that is calling it, in the middle of a looping
    // clip.
    animation.OnEvent(animation, "b", [&] { root->Destroy(); });
    animation.Play("Loop");
    Wait(1);
    EXPECT_FALSE(root);
}

TEST_F(ClipTest, MistakesAreReportedWithTheirLine) {
    for (const std::string track : {R"(target="Nobody" x="1")", R"(scael="1")", R"(x="0: 1 OutBak")", R"(x="0: 1, 2")",
                                    R"(x="1: 0, .5: 1")", R"(x="0: 0, 2: 1")", R"(color="#fff")", R"(alpha="")"}) {
        // The line break puts the track on the second line of the layout, so the report has to
        // contain ":2".
        Resources::AddLayout("bad", "<Animation><clip name='A' length='1'>\n<track " + track + "/></clip></Animation>");
        EXPECT_FALSE(Instantiate("bad", nullptr)) << track;
        const auto faults = Logger::TakeFaults();
        ASSERT_EQ(faults.size(), 1u) << track;
        EXPECT_NE(faults[0].find(":2"), std::string::npos) << faults[0];
    }
    const auto& animation = Make<Animation>("<Animation><clip name='A'><event name='Done'/></clip></Animation>");
    animation.RequireClip("A", {"Done"});
    EXPECT_ANY_THROW(animation.RequireClip("A", {"Done", "Other"}));
}

// The unnamed layer is addressed as "Base Layer". A state without a clip attribute plays the clip
// of its own name, as Flip does, and a transition without "from" does not depend on the current
// state. Conditions listed together must all hold.
constexpr std::string_view kMachine = R"(<Animator><Object name="Face"/>
    <bool name="Select"/><trigger name="Hit"/><int name="State"/>
    <clip name="Flip"><track target="Face" rotation="0: 10, .5: 90"/></clip>
    <clip name="Big" length="1" loop="true"><track target="Face" scale="2"/></clip>
    <layer><state name="Rest"/><state name="Flip"/>
      <transition to="Flip" when="Hit State!=3"/><transition from="Flip" to="Rest" when="end"/></layer>
    <layer name="Glow"><state name="Off"/><state name="On" clip="Big"/>
      <transition to="On" when="Select"/><transition to="Off" when="!Select" blend=".2"/></layer></Animator>)";

TEST_F(ClipTest, LayersFollowTheirParametersRestoreWhatTheyDroveAndFallIdle) {
    auto& animator = Make<Animator>(kMachine);
    animator.SetInteger("State", 3);
    animator.SetTrigger("Hit");
    animator.SetBool("Select", true);
    Frame();
    EXPECT_TRUE(animator.IsInState("Base Layer.Rest") && animator.IsInState("Glow.On"));
    // Hit was set while State was 3, so its transition was refused. The trigger stays pending, and
    // changing State is enough to let Flip start at its first key, 10.
    animator.SetInteger("State", 0);
    animator.Evaluate();
    EXPECT_EQ(Named("Face").Rotation(), 10);

    animator.SetBool("Select", false);
    animator.Evaluate();
    Wait(0.1);
    // Half of the .2 blend has passed, so the scale is midway between the clip's 2 and the
    // object's own 1.
    EXPECT_NEAR(Named("Face").Scale().x, 1.5, 1e-3);
    Wait(0.5);
    EXPECT_TRUE(animator.IsInState("Rest"));
    EXPECT_EQ(Named("Face").Rotation(), 0);
    EXPECT_EQ(Named("Face").Scale().x, 1);
    // With both layers in states that play nothing, the animator must not keep a job running in
    // each frame.
    EXPECT_TRUE(Scheduler::Instance().JobsOf(Scheduler::Phase::Clips).empty());
}

TEST_F(ClipTest, APooledAnimatorComesBackCleanAndAClonePlaysAlone) {
    auto& animator = Make<Animator>(kMachine);
    SceneObject& clone = root->Clone();
    animator.SetBool("Select", true);
    animator.Play("Base Layer.Flip");
    Wait(0.2);
    EXPECT_EQ(clone.Search("Face")->Scale().x, 1);
    root->SetActive(false);
    root->EndWorkInTree();
    Frame();
    root->SetActive(true);
    Frame();
    // Select was true before the object was put away. Had it survived, the Glow layer would have
    // entered On again and the scale would be 2.
    EXPECT_EQ(Named("Face").Scale().x, 1);
    EXPECT_EQ(Named("Face").Rotation(), 0);
    for (Animator* each : {&animator, clone.GetComponent<Animator>()}) each->SetBool("Select", true);
    Frame();
    EXPECT_EQ(Named("Face").Scale().x, 2);
    EXPECT_EQ(clone.Search("Face")->Scale().x, 2);
}

TEST_F(ClipTest, ASkeletonsHigherTrackWinsAndIdleBonesReturnToTheSetupPose) {
    auto& figure = Make<SkeletonAnimation>(R"(<SkeletonAnimation animation="idle">
        <Object name="Arm"><Object name="Hand"/></Object>
        <clip name="idle" length="1"><track target="Arm" rotation="5"/><track target="Hand" rotation="7"/></clip>
        <clip name="wave" length="1"><track target="Arm" rotation="60"/></clip></SkeletonAnimation>)");
    figure.SetAnimation(1, "wave", true);
    Wait(1.5);
    EXPECT_EQ(Named("Arm").Rotation(), 60);
    EXPECT_EQ(Named("Hand").Rotation(), 7);
    // With wave on both tracks nothing drives Hand any more, so it goes back to 0 instead of
    // keeping the 7 that idle gave it.
    figure.SetAnimation(0, "wave", false);
    Wait(0.5);
    EXPECT_EQ(Named("Hand").Rotation(), 0);
}

}  // namespace
}  // namespace lantern
