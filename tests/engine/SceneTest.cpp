/*
 * Covers the scene and its host services: component hooks, placement of rectangles, reparenting,
 * cloning, faults in layouts, the bus, background work, the clock and random numbers. Scene tests
 * build objects from markup, and Probe, registered as a component, writes its hooks into a list
 * shared across the run, so their order can be compared after some frames. Faults are collected by
 * the logger and taken out by the test that provokes them.
 */
#include <gmock/gmock.h>

#include "engine/host/Bus.h"
#include "engine/host/Clock.h"
#include "engine/host/Dispatcher.h"
#include "engine/host/Random.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Part.h"
#include "engine/scene/Scene.h"
#include "support/EngineTest.h"

namespace lantern {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// A type of its own, because RunInstance finds its object by type.
struct Calls : std::vector<std::string> {};

struct Probe : Component {
    float speed = 0;
    // May stay empty when no object has that name, as in the hook test, but an attribute that
    // names a missing object is a fault.
    OptionalPart<SceneObject> Target{this, "Target"};

    void Describe(Fields& fields) override {
        // Keeps the fields of the base class readable from markup beside speed.
        Component::Describe(fields);
        fields("speed", speed);
    }
    void Awake() override { RunInstance<Calls>().emplace_back("awake"); }
    void OnEnable() override { RunInstance<Calls>().emplace_back("enable"); }
    void Start() override { RunInstance<Calls>().emplace_back("start"); }
    void Update() override { RunInstance<Calls>().emplace_back("update"); }
    void OnDisable() override { RunInstance<Calls>().emplace_back("disable"); }
    void OnDestroy() override { RunInstance<Calls>().emplace_back("destroy"); }
};
LANTERN_COMPONENT(Probe);

void ExpectNear(const Rect& actual, const Rect& expected) {
    for (const int axis : {0, 1}) {
        EXPECT_NEAR(actual.min[axis], expected.min[axis], 0.01);
        EXPECT_NEAR(actual.max[axis], expected.max[axis], 0.01);
    }
}

using SceneTest = EngineTest;

TEST_F(SceneTest, HooksRunInOrderAndDestructionWaitsForTheEndOfTheFrame) {
    const Ref<SceneObject> object = Build(R"(<Probe name="A" active="false"/>)");
    Frame();
    EXPECT_TRUE(RunInstance<Calls>().empty());

    object->SetActive(true);
    Frame();
    // Destruction is put off: the name can still be read, and the next frame updates the object
    // once more before disable and destroy. That is why "update" stands twice in the list.
    object->Destroy();
    EXPECT_EQ(object->Name(), "A");
    Frame();

    EXPECT_THAT(RunInstance<Calls>(),
                ElementsAre("awake", "enable", "start", "update", "update", "disable", "destroy"));
    EXPECT_FALSE(object);
    // A Ref to a destroyed object tests as false and throws on access, so it never reaches a dead
    // object.
    EXPECT_THROW(object->Name(), std::logic_error);
}

TEST_F(SceneTest, AttributesPlaceARectangleInItsParent) {
    // The root spans -540 to 540 and -960 to 960. For the second case the top-left anchor is
    // (-540, 960), pos moves it to (-530, 940), and pivot 0 1 makes that the rectangle's upper
    // left corner. Insets run left, top, right, bottom, and a negative size on a stretched axis is
    // taken off the parent's: 1080 - 80 = 1000.
    const std::pair<const char*, Rect> cases[] = {
        {R"(size="200 100")", {{-100, -50}, {100, 50}}},
        {R"(anchor="top-left" pivot="0 1" pos="10 -20" size="200 100")", {{-530, 840}, {-330, 940}}},
        {R"(anchor="stretch" inset="10 20 30 40")", {{-530, -920}, {510, 940}}},
        {R"(anchor="stretch-bottom" pivot="0.5 0" size="-80 150")", {{-500, -960}, {500, -810}}},
        {R"(anchor="0.25 0.5 0.75 0.5")", {{-270, -50}, {270, 50}}},
        {R"(pivot="0 0" size="200 100" scale="2" rotation="90")", {{-200, 0}, {0, 400}}},
    };
    for (const auto& [attributes, bounds] : cases) {
        SCOPED_TRACE(attributes);
        ExpectNear(Build(fmt::format("<Object {}/>", attributes)).WorldBounds(), bounds);
    }
}

TEST_F(SceneTest, ChildrenFollowTheScreenThroughTheScaler) {
    const SceneObject& corner = Build(R"(<Object anchor="top-right"/>)");
    // Weight 0 fits the width alone: 540 / 1080 gives a scale of 0.5, so the root becomes 1200 /
    // 0.5 = 2400 high.
    Scene::Instance().SetReferenceResolution({1080, 1920}, 0);
    Device::Current().screenSize = {540, 1200};
    Frame();

    EXPECT_EQ(Scene::Instance().Root().Size(), Vec2(1080, 2400));
    EXPECT_EQ(Scene::Instance().WorldToScreen(corner.WorldPosition()), Vec2(540, 1200));
}

TEST_F(SceneTest, ReparentingKeepsThePoseOnlyWhenAsked) {
    SceneObject& parent = Build(R"(<Object pos="100 50" size="400" scale="2" rotation="30"/>)");
    SceneObject& kept = Build(R"(<Object anchor="stretch" inset="300" scale="-1 0.5"/>)");
    SceneObject& moved = Build("<Object/>");
    const Rect before = kept.WorldBounds();

    // With true, the local values are worked out anew so that the world bounds stay, even under a
    // turned and scaled parent. Without it the local values stay, and an object at offset zero
    // lands on the parent's centre.
    kept.SetParent(&parent, true);
    moved.SetParent(&parent);

    ExpectNear(kept.WorldBounds(), before);
    EXPECT_EQ(moved.WorldPosition(), Vec2(100, 50));
    // kept is already a child of parent, so this would close a loop.
    EXPECT_THROW(parent.SetParent(&kept), std::logic_error);
}

TEST_F(SceneTest, AUsedLayoutCanBeEditedAndACloneHasPartsOfItsOwn) {
    Resources::AddLayout("part", R"(<Probe speed="1"><Object name="Inner"><Object name="Target"/></Object></Probe>)");
    // Layout names ignore case, attributes on Use override those of the layout's root, and Edit
    // finds an object by name at any depth.
    SceneObject& original = Build(R"(<Use layout="PART" speed="3"><Edit name="Target" pos="5 6"/></Use>)");

    SceneObject& copy = original.Clone();

    const Probe& probe = *copy.GetComponent<Probe>();
    EXPECT_EQ(probe.speed, 3);
    // The clone's part has to point into the clone; had the pointer been taken over as it was, it
    // would still lead to the original's Target.
    EXPECT_EQ(probe.Target.Get(), copy.Find("Inner/Target"));
    EXPECT_EQ(probe.Target->AnchoredPosition(), Vec2(5, 6));
}

TEST_F(SceneTest, ABadLayoutIsReportedWithItsLineAndGivesNothing) {
    const std::pair<const char*, const char*> cases[] = {
        {"<Nonsense/>", "no component <Nonsense>"},
        {R"(<Probe sped="1"/>)", "no field or part \"sped\""},
        {R"(<Probe speed="fast"/>)", "bad value speed=\"fast\""},
        {R"(<Probe Target="Nobody"/>)", "\"Target\" of Probe is missing"},
        {R"(<Object name="A" anchor="middle"/>)", "bad value anchor"},
        {R"(<Use layout="bad"/>)", "uses itself"},
    };
    for (const auto& [line, message] : cases) {
        // The line under test is always the second, so each fault must give that number and not
        // the line of the enclosing object. The last case is stored under the very name it uses.
        Resources::AddLayout("bad", fmt::format("<Object>\n{}\n</Object>", line));
        EXPECT_EQ(Instantiate("bad"), nullptr);
        EXPECT_THAT(Logger::TakeFaults(), ElementsAre(AllOf(HasSubstr("bad.xml:2"), HasSubstr(message))));
    }
    // None of the failed builds may leave its outer object behind.
    EXPECT_EQ(Scene::Instance().Root().ChildCount(), 0);
}

TEST_F(SceneTest, AMissingResourceIsReportedOnce) {
    EXPECT_EQ(Instantiate("nowhere"), nullptr);
    // Both spellings stand for one resource, so the second request adds no fault.
    EXPECT_EQ(Instantiate("NOWHERE"), nullptr);
    EXPECT_THAT(Logger::TakeFaults(), ElementsAre(HasSubstr("nowhere")));
}

using HostTest = EngineTest;

TEST_F(HostTest, TheBusCopesWithChangesAndErrorsDuringASend) {
    struct Ping {};
    std::string heard;
    Lifetime first;
    Lifetime ended;
    Lifetime removed;
    Bus::Register<Ping>(first, [&] {
        heard += "first ";
        // The handler changes the list while the bus walks it. Neither "ended" nor "removed" may
        // be called after this, although both were registered when the send began.
        ended.EndOwnedWork();
        Bus::UnRegister<Ping>(first);
        Bus::UnRegister<Ping>(removed);
        // Registered during a send, so it is first heard in the next one.
        Bus::Register<Ping>(Owner::Run(), [&] { heard += "late "; });
        throw std::runtime_error("broken handler");
    });
    Bus::Register<Ping>(ended, [&] { heard += "ended "; });
    Bus::Register<Ping>(removed, [&] { heard += "removed "; });
    // Tied to the destruction of the Lifetime, so EndOwnedWork does not end it.
    Bus::Register<Ping>(ended.UntilDestroyed(), [&] { heard += "lasting "; });

    Bus::Send<Ping>();
    Bus::Send<Ping>();

    EXPECT_EQ(heard, "first lasting lasting late ");
    EXPECT_THAT(Logger::TakeFaults(), ElementsAre("broken handler"));
}

TEST_F(HostTest, WorkersReportBackOnlyToOwnersThatRemain) {
    int delivered = 0;
    Lifetime owners[2];
    for (int job = 0; job < 40; ++job) {
        // The owner is captured by value, so a job can post for it after its work has ended.
        // Delivery has to happen on this thread, within Frame, as delivered is a plain int.
        Dispatcher::Instance().RunInBackground([&delivered, owner = Owner(owners[job % 2])] {
            Dispatcher::Instance().Post(owner, [&delivered] { ++delivered; });
        });
    }
    // No frame has run yet, so none of the 20 posts for this owner can have been delivered, and
    // all of them must be dropped.
    owners[0].EndOwnedWork();

    while (Dispatcher::Instance().Busy()) Frame();

    EXPECT_EQ(delivered, 20);
}

TEST_F(HostTest, TheWallClockFollowsItsZoneThroughDaylightSaving) {
    options.timeZone = "Europe/Berlin";
    options.now = DateTime::Parse("2026-03-29T01:59:59.5");
    Restart();
    // Berlin is one hour ahead of UTC until 02:00 that night. The wait crosses that moment, and
    // the local clock goes from 01:59:59.5 straight to 03:00:00.5.
    EXPECT_EQ(Clock::UtcNow().ToString(), "2026-03-29T00:59:59.5000000");

    Wait(1);

    EXPECT_EQ(Clock::Now().Format("%F %R"), "2026-03-29 03:00");
    EXPECT_EQ(DateTime::Parse(DateTime{}.ToString()), DateTime{});
    EXPECT_EQ(DateTime::Parse("2026-02-30T12:00:00"), std::nullopt);
}

TEST(RandomTest, ASeedMeansTheSameEverywhere) {
    RandomSource source(1234567);
    // The number is written out so that a change to the generator, or a platform that computes
    // otherwise, shows up here. A range with equal ends gives that end.
    EXPECT_EQ(source.Next(), 6457827717110365317U);
    EXPECT_EQ(source.Range(5, 5), 5);
}

}  // namespace
}  // namespace lantern
