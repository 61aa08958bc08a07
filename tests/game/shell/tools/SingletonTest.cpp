/*
 * Checks how Instance() finds, creates, replaces or refuses the one component of a type. It looks
 * for an existing component first and creates a persistent one if there is none; with several it
 * keeps the first and destroys the rest. The instance and the quitting flag are static and outlast
 * a test, so the fixture resets both before and after each one.
 */
#include "game/shell/tools/Singleton.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "support/EngineTest.h"

using Orvelle::Testing::EngineTest;
using Tools::Singleton;

namespace {

// Counts its OnAwake calls, which shows that an instance is set up exactly once whether it was
// found or created.
class Jukebox : public Singleton<Jukebox> {
public:
    int awakenings = 0;

protected:
    void OnAwake() override { ++awakenings; }
};

class SingletonTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The instance is kept per type, but the quitting flag sits on Singleton<> and is shared.
        // Without these resets a test could meet an instance from an earlier engine run, or get
        // null because the last test had announced quitting.
        Singleton<Jukebox>::ResetInstance();
        Singleton<>::ResetQuitting();
    }
    void TearDown() override {
        Singleton<Jukebox>::ResetInstance();
        Singleton<>::ResetQuitting();
        EngineTest::TearDown();
    }
};

TEST_F(SingletonTest, CreatesAPersistentInstanceWhenNoneExists) {
    Jukebox* jukebox = Jukebox::Instance();
    ASSERT_NE(jukebox, nullptr);
    EXPECT_EQ(jukebox->GetGameObject()->Name(), "(Singleton)Jukebox");
    EXPECT_EQ(jukebox->awakenings, 1);
    EXPECT_TRUE(jukebox->GetGameObject()->GetScene()->IsPersistent());
    EXPECT_TRUE(
        log.Has("[Singleton<Jukebox>] An instance is needed in the scene and no existing instances were "
                "found, so a new instance will be created."));
    EXPECT_EQ(Jukebox::Instance(), jukebox);
}

TEST_F(SingletonTest, FindsTheOneInTheSceneAndKeepsANonPersistentOneWhereItIs) {
    Jukebox* built = nullptr;
    runtime->Scenes().Register("Level", [&](Engine::Scene&) {
        built = Engine::GameObject::Create("Music")->AddComponent<Jukebox>();
        // Must come before the first Instance() call, so that the lookup leaves the object in its
        // own scene.
        built->SetPersistent(false);
    });
    Engine::Scene* level = runtime->Scenes().LoadSceneImmediately("Level");
    // Drops what loading wrote, so the empty log below speaks for Instance() alone.
    log.Clear();
    EXPECT_EQ(Jukebox::Instance(), built);
    EXPECT_EQ(built->GetGameObject()->GetScene(), level);
    EXPECT_EQ(built->awakenings, 1);
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(SingletonTest, WithTwoFoundTheFirstIsUsedAndTheOtherComponentDestroyed) {
    auto* first = Engine::GameObject::Create("SoundA")->AddComponent<Jukebox>();
    auto* second = Engine::GameObject::Create("SoundB")->AddComponent<Jukebox>();
    // Ref reads as empty once its object is destroyed, whereas the raw pointer would dangle after
    // the tick.
    Engine::Ref<Engine::GameObject> secondObject(second->GetGameObject());
    Engine::Ref<Jukebox> secondComponent(second);
    EXPECT_EQ(Jukebox::Instance(), first);
    EXPECT_TRUE(
        log.Has("[Singleton<Jukebox>] There should never be more than one Singleton of type Jukebox in the "
                "scene, but 2 were found. The first instance found will be used, and all others will be "
                "destroyed."));
    // Destruction takes effect with the frame, so the extra component is gone only after a tick.
    Tick();
    EXPECT_FALSE(secondComponent);
    EXPECT_TRUE(secondObject) << "only the component goes";
    EXPECT_EQ(Jukebox::Instance(), first);
}

TEST_F(SingletonTest, ADestroyedInstanceIsForgottenAndReplaced) {
    Engine::Ref<Jukebox> first(Jukebox::Instance());
    Engine::Object::Destroy(first->GetGameObject());
    Tick();
    ASSERT_FALSE(first);
    Jukebox* second = Jukebox::Instance();
    ASSERT_NE(second, nullptr);
    // A count of 1 belongs to a fresh object that has been awakened once.
    EXPECT_EQ(second->awakenings, 1);
}

TEST_F(SingletonTest, NothingIsHandedOutOnceTheApplicationQuits) {
    (void)Jukebox::Instance();
    // An instance already exists here, so the null below comes from the quitting flag, which takes
    // precedence over it.
    runtime->NotifyQuit();
    EXPECT_TRUE(Singleton<>::Quitting());
    EXPECT_EQ(Jukebox::Instance(), nullptr);
    EXPECT_TRUE(
        log.Has("[Singleton<Jukebox>] Instance will not be returned because the application is quitting."));
}

} // namespace
