/*
 * Builds particle systems from layout markup, lets engine time pass and checks how many particles
 * live, where their quads stand and what colour they have. Emitter turns an attribute string into
 * a component in the scene, and WorldBounds takes its mesh from the object's own space into the
 * world, where the expected numbers can be worked out by hand.
 */
#include <gmock/gmock.h>

#include "engine/render/ParticleSystem.h"
#include "support/EngineTest.h"

namespace lantern {
namespace {

class ParticleTest : public EngineTest {
protected:
    static ParticleSystem& Emitter(std::string_view attributes, std::string_view inside = "") {
        return *Build(fmt::format("<ParticleSystem {}>{}</ParticleSystem>", attributes, inside))
                    .GetComponent<ParticleSystem>();
    }

    static Rect WorldBounds(ParticleSystem& system) {
        return system.Object().WorldMatrix().Bounds(system.GetMesh().Bounds());
    }
};

TEST_F(ParticleTest, EmitsAsManyAsTheLayoutSaysAtAnyFrameRate) {
    struct Case {
        std::string_view attributes;
        std::string_view inside;
        int aliveAfterTwoSeconds;
    };
    // In the second case cycles start at 0, 0.75 and 1.5 s and give 15 particles, and the extra
    // burst falls at 0.6 and 1.35 s and gives 2 more. Its next turn, at 2.1 s, comes too late,
    // which leaves 17.
    const std::vector<Case> cases{
        {"lifetime='9' burst='5'", "<burst time='1' count='2'/>", 7},
        {"lifetime='9' burst='5' loop='true' duration='0.75'", "<burst time='0.6' count='1'/>", 17},
        {"lifetime='9' rate='10' duration='1.05'", "", 10},
        {"lifetime='9' rate='10' loop='true' delay='1.45'", "", 5},
        {"lifetime='9' burst='50' maxParticles='8'", "", 8},
        {"lifetime='9' burst='5' playOnEnable='false'", "", 0},
        {"lifetime='1.9' burst='5'", "", 0},
        {"lifetime='6' rate='0.5' loop='true' prewarm='true' delay='0.1'", "", 3},
    };
    for (const int framesPerSecond : {20, 60, 144}) {
        for (const auto& [attributes, inside, alive] : cases) {
            const ParticleSystem& system = Emitter(attributes, inside);
            // The frames add up to two seconds at every rate. Emission ends between two particles,
            // as 1.05 s does at ten per second, so rounding in the summed steps cannot change a
            // count.
            for (int frame = 0; frame < 2 * framesPerSecond; ++frame) engine->Update(1.0 / framesPerSecond);
            EXPECT_EQ(system.ParticleCount(), alive) << attributes << " at " << framesPerSecond;
        }
    }
}

TEST_F(ParticleTest, FliesAndFadesByItsAge) {
    const std::string shot = "burst='1' lifetime='2' direction='0' spread='0' speed='100' gravity='0 -50' ";
    ParticleSystem& free = Emitter(shot + "startSize='40' sizeOverLife='1 0' alphaOverLife='0 0.25:1 0.75:0'");
    ParticleSystem& dragged = Emitter(shot + "drag='10'");
    free.SetColor({1, 0, 0, 1});
    Wait(1);
    // After one second at speed 100 x is 100, and gravity gives y = -50 / 2 = -25. Half the life
    // is over, so size 40 has shrunk to 20 and alpha is midway between 1 and 0.
    EXPECT_NEAR(WorldBounds(free).Center().x, 100, 0.1);
    EXPECT_NEAR(WorldBounds(free).Center().y, -25, 0.1);
    EXPECT_NEAR(WorldBounds(free).Width(), 20, 0.1);
    EXPECT_NEAR(free.GetMesh().vertices.at(0).color.a, 0.5, 0.01);
    EXPECT_EQ(free.GetMesh().vertices.at(0).color.g, 0);
    // Drag 10 limits the way to about 100 / 10 = 10, and the fall to 5 * (1 - 0.1) = 4.5.
    EXPECT_NEAR(WorldBounds(dragged).Center().x, 10, 0.1);
    EXPECT_NEAR(WorldBounds(dragged).Center().y, -4.5, 0.1);
    Wait(1.1);
    EXPECT_TRUE(free.GetMesh().vertices.empty());
}

TEST_F(ParticleTest, ATrailStaysAlongThePathButNotAlongTheJumpToItsStart) {
    ParticleSystem& trail = Emitter("space='world' loop='true' rateOverDistance='0.1' startSize='0'");
    trail.Object().SetAnchoredPosition({300, 0});
    // This frame fixes where the trail begins, so the way to 300 leaves nothing. The next 105
    // units give one particle every 10, from 310 to 400, and size 0 makes the bounds those of the
    // centres.
    Frame();
    trail.Object().SetAnchoredPosition({405, 0});
    Frame();
    trail.Object().SetAnchoredPosition({0, 500});
    EXPECT_EQ(trail.ParticleCount(), 10);
    EXPECT_NEAR(WorldBounds(trail).min.x, 310, 0.1);
    EXPECT_NEAR(WorldBounds(trail).max.x, 400, 0.1);
}

TEST_F(ParticleTest, AnEffectStopsPlaysAndRestartsAsAWhole) {
    ParticleSystem& root = Emitter("", "<ParticleSystem name='Sparks' burst='3' loop='true' lifetime='5'/>");
    const ParticleSystem& sparks = *root.Object().Child(0).GetComponent<ParticleSystem>();
    Frame();
    root.Stop();
    Wait(2);
    EXPECT_EQ(sparks.ParticleCount(), 3);
    root.Play();
    Frame();
    // The three sparks from before the stop are still within their 5 s, so the new burst adds to
    // them. Deactivating the object clears them, and the count below is 3 again.
    EXPECT_EQ(sparks.ParticleCount(), 6);
    root.Object().SetActive(false);
    EXPECT_FALSE(sparks.IsPlaying());
    root.Object().SetActive(true);
    Frame();
    EXPECT_EQ(sparks.ParticleCount(), 3);
}

TEST_F(ParticleTest, RejectsSettingsThatCouldNeverShow) {
    for (const char* xml : {"<ParticleSystem lifetime='0 1'/>", "<ParticleSystem sizeOverLife='0.9:1 0.1:0'/>",
                            "<ParticleSystem><burst time='2' count='1'/></ParticleSystem>"}) {
        Resources::AddLayout("wrong", xml);
        EXPECT_EQ(Instantiate("wrong"), nullptr);
        EXPECT_THAT(Logger::TakeFaults(), testing::ElementsAre(testing::HasSubstr("wrong.xml:1")));
    }
}

}  // namespace
}  // namespace lantern
