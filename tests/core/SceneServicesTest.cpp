// The services that live in the scene or drive the engine: singletons, switches, pools and sound.

#include "core/effects/ParticleManager.h"
#include "core/pools/ObjectPoolManager.h"
#include "core/pools/PoolManager.h"
#include "core/sound/SoundUtil.h"
#include "core/status/StatusUtil.h"
#include "core/util/CommonTaskUtil.h"
#include "engine/audio/Audio.h"
#include "engine/motion/Animation.h"
#include "engine/render/Graphic.h"
#include "support/CoreTest.h"

namespace lantern {
namespace {

using SingletonTest = CoreTest;

struct Placed : DrovMonoSingleton<Placed> {
    static Placed& Place(bool persistent) {
        auto placed = std::make_unique<Placed>();
        placed->IsPersistence = persistent;
        return static_cast<Placed&>(SceneObject::Create("Placed").Attach(std::move(placed)));
    }
};

TEST_F(SingletonTest, APersistentCopyYieldsAndAnyOtherTakesOver) {
    EXPECT_ANY_THROW(Placed::Instance());
    Placed& first = Placed::Place(true);
    const Ref<Placed> copy = Placed::Place(true);
    Frame();
    EXPECT_FALSE(copy);
    EXPECT_EQ(Placed::Find(), &first);

    Placed& latest = Placed::Place(false);
    EXPECT_EQ(Placed::Find(), &latest);
    latest.Object().Destroy();
    Frame();
    EXPECT_EQ(Placed::Find(), nullptr);
}

using SwitchesTest = CoreTest;

TEST_F(SwitchesTest, TheSettingsChooseTheBackendAndTheLog) {
    EXPECT_EQ(GameConfig::URL_Privacy(), "");
    settings =
        Settings::Parse(R"({"netProduct": false, "backendRoot": "https://live", "backendTestRoot": "https://test",
                                   "siteRoot": "https://site"})");
    Restart();
    EXPECT_EQ(GameConfig::URL_KELPORT_PRODUCT_ROOT(), "https://test");
    EXPECT_EQ(GameConfig::URL_Privacy(), "https://site/privacy.html");

    TestManager::Instance().ShowLogCheck();
    Logger::Info("hidden");
    TestManager::Instance().SetShowLog(true);
    Logger::Info("shown");
    EXPECT_EQ(Logged(), "shown\n");
}

class PoolTest : public CoreTest {
protected:
    static Pool& Make(int size, PoolInflationType type = PoolInflationType::INCREMENT) {
        Resources::AddLayout("thing", R"(<Object name="Thing"><Object name="Child"/></Object>)");
        ObjectPoolManager::Instance().InitPool("thing", "THING", size, type);
        return *ObjectPoolManager::Instance().FindPool("THING");
    }
    static SceneObject* Borrow(bool active = true) {
        return PoolManager::Instance().GetObjectFromPool("THING", active);
    }
};

TEST_F(PoolTest, GrowsOnlyWhenTheTemplateIsAllThatIsLeft) {
    const Pool& pool = Make(6);
    EXPECT_EQ(Make(50).FreeCount(), 7);
    EXPECT_FALSE(Borrow(false)->ActiveSelf());
    for (int count = 1; count < 8; ++count) EXPECT_TRUE(Borrow()->Find("Child")->ActiveInHierarchy());
    EXPECT_EQ(pool.FreeCount(), 1);

    PoolManager::Instance().ReturnAllObjectToPool();
    EXPECT_EQ(pool.FreeCount(), 9);
    EXPECT_EQ(pool.ObjectsInUse(), 0);
}

TEST_F(PoolTest, CopiesStartFromTheLayoutsPoseNotFromAClips) {
    Resources::AddLayout("slide", R"(<Animation name="Slide" playOnEnable="true">
        <clip name="In"><track target="Child" dx="0: 100, .2: 0"/></clip><Object name="Child" pos="30 0"/>
    </Animation>)");
    ObjectPoolManager::Instance().InitPool("slide", "SLIDE", 1);
    SceneObject* object = PoolManager::Instance().GetObjectFromPool("SLIDE");
    Wait(0.5);
    EXPECT_FLOAT_EQ(object->Find("Child")->AnchoredPosition().x, 30);
}

TEST_F(PoolTest, ADoublingPoolDoubles) {
    const Pool& pool = Make(3, PoolInflationType::DOUBLE);
    for (int count = 0; count < 4; ++count) Borrow();
    EXPECT_EQ(pool.FreeCount() + pool.ObjectsInUse(), 8);
}

TEST_F(PoolTest, AReturnEndsTheObjectsWorkAndHappensOnce) {
    const Pool& pool = Make(1);
    SceneObject* object = Borrow();
    object->SetParent(&SceneObject::Create("Board"));
    const Owner work = object->Find("Child");
    PoolManager::Instance().ReturnObjectToPool(object);
    PoolManager::Instance().ReturnObjectToPool(object);
    ObjectPoolManager::Instance().ReturnObjectToPool(object);
    ObjectPoolManager::Instance().ReturnObjectToPool(&SceneObject::Create("Stranger"));
    EXPECT_FALSE(work.Alive());
    EXPECT_FALSE(object->ActiveSelf());
    EXPECT_EQ(object->Parent()->Name(), "THINGPool");
    EXPECT_EQ(pool.ObjectsInUse(), 0);
    EXPECT_EQ(pool.FreeCount(), 2);
}

TEST_F(PoolTest, ObjectsDestroyedOnLoanAreNeverLentAgain) {
    Make(2);
    SceneObject* gone = Borrow();
    SceneObject* going = Borrow();
    gone->Destroy();
    Frame();
    going->Destroy();
    PoolManager::Instance().ReturnAllObjectToPool();
    EXPECT_FALSE(Borrow()->IsDoomed());
}

TEST_F(PoolTest, APoolWithoutALayoutLendsAndRecordsNothing) {
    EXPECT_EQ(Borrow(), nullptr);
    ObjectPoolManager::Instance().InitPool("nosuchlayout", "THING", 3);
    EXPECT_EQ(Borrow(), nullptr);
    EXPECT_EQ(PoolManager::Instance().LentCount(), 0);
    EXPECT_EQ(Logger::TakeFaults().size(), 1u);
}

using EffectTest = CoreTest;

TEST_F(EffectTest, AnEffectIsOrderedAndGoesWhenSpentUnlessItLoops) {
    Resources::AddLayout("once",
                         R"(<ParticleSystem name="A" duration="0.5"><ParticleSystem name="B"/></ParticleSystem>)");
    Resources::AddLayout("loop", R"(<ParticleSystem name="A" duration="0.5" loop="true"/>)");
    const Ref once = ParticleManager::Instance().PlayParticle("once", nullptr, {10, 20}, 2, 77, true);
    const Ref loop = ParticleManager::Instance().PlayParticle("loop", true, 0, 77);
    EXPECT_EQ(once->Find("B")->GetComponent<Graphic>()->sortingOrder, 77);
    Wait(1.4);
    EXPECT_TRUE(once);
    Wait(0.2);
    EXPECT_FALSE(once);
    EXPECT_TRUE(loop);
}

TEST_F(EffectTest, PlayAniEndsWithTheClipAndRefusesAnUnknownOne) {
    Animation& animation =
        *Build(R"(<Animation name="A"><clip name="open" length="0.5"/></Animation>)").GetComponent<Animation>();
    EXPECT_THROW(CommonTaskUtil::PlayAni(animation, "close"), std::invalid_argument);
    const Task playing = CommonTaskUtil::PlayAni(animation, "open");
    Wait(0.45);
    EXPECT_FALSE(playing.IsDone());
    Wait(0.1);
    EXPECT_TRUE(playing.IsDone());
}

using SoundTest = CoreTest;

TEST_F(SoundTest, EachSwitchSilencesOnlyItsOwnKind) {
    ShipOnly({{"sounds/eff_tap.ogg", ""}, {"sounds/eff_game_bg.ogg", ""}});
    Lifetime listening;
    std::string heard;
    Audio::Instance().Played.Add(listening, [&](const std::string& name) { heard += name + " "; });
    SoundUtil::Vibrating().Add(listening, [&](int length, VibrateEffectType) { heard += std::to_string(length); });
    const auto heardWithout = [&](void (*setSwitch)(const bool&)) {
        setSwitch(false);
        SoundUtil::PlaySound("eff_tap");
        SoundUtil::PlayMusic("eff_game_bg");
        SoundUtil::Vibrate(15, VibrateEffectType::EffectTick);
        SoundUtil::StopMisic();
        setSwitch(true);
        return std::exchange(heard, "");
    };
    EXPECT_EQ(heardWithout(StatusUtil::SetSoundOn), "eff_game_bg 15");
    EXPECT_EQ(heardWithout(StatusUtil::SetMusicOn), "eff_tap 15");
    EXPECT_EQ(heardWithout(StatusUtil::SetVibrateOn), "eff_tap eff_game_bg ");
}

TEST_F(SoundTest, TheMusicFadesOnlyWhileItIsOn) {
    SoundUtil::SetMusicVolume(0.1f, 0.3f);
    Wait(0.15);
    EXPECT_NEAR(Audio::Instance().MusicVolume(), 0.35f, 0.1f);
    StatusUtil::SetMusicOn(false);
    SoundUtil::SetMusicVolume(1, 0.3f);
    Wait(1);
    EXPECT_NEAR(Audio::Instance().MusicVolume(), 0.1f, 1e-6f);
}

TEST_F(SoundTest, OnlyOneFamilyOfDevicesGetsTheLargerBuffer) {
    SoundUtil::ApplyDeviceCompatibility();
    EXPECT_EQ(Audio::Instance().Configuration().dspBufferSize, 512);
    Device::Current().model = "LENOVO Tab";
    SoundUtil::ApplyDeviceCompatibility();
    SoundUtil::ApplyDeviceCompatibility();
    EXPECT_EQ(Logged(), "[SoundUtil] Lenovo audio compatibility applied. Device:LENOVO Tab, DSPBufferSize:512->1024\n");
    EXPECT_EQ(Audio::Instance().Configuration().dspBufferSize, 1024);
}

}  // namespace
}  // namespace lantern
