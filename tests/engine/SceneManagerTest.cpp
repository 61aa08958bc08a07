/*
 * Follows scenes through loading, waking, injection and unloading. Loads and unloads return
 * operations that finish during a later Tick, so tests hold the operation, tick, and then inspect
 * it. Marker components append their Awake and Start calls to a shared list, which shows the order
 * of events and also proves when nothing woke. The last tests check the same wake order for trees
 * built from an ObjectTemplate, with and without a container.
 */
#include "engine/core/SceneManager.h"

#include "engine/async/Task.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/Ref.h"
#include "engine/core/Scene.h"
#include "engine/di/SceneContext.h"
#include "support/EngineTest.h"

#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

using namespace Engine;

namespace {

// Shared by the components below, which have no link to the fixture; SetUp clears it so that one
// test's calls do not leak into the next.
std::vector<std::string> g_calls;

// Leaves a trace of its lifecycle under the given tag, for example first.Awake followed later by
// first.Start.
class Marker : public Component {
public:
    explicit Marker(std::string tag) : _tag(std::move(tag)) {}
    const std::string& Tag() const { return _tag; }

protected:
    void Awake() override { g_calls.push_back(_tag + ".Awake"); }
    void Start() override { g_calls.push_back(_tag + ".Start"); }

private:
    std::string _tag;
};

/// Looks for a child Marker in Awake: it must already exist when the tree wakes.
class ChildFinder : public Component {
public:
    bool foundChild = false;

protected:
    void Awake() override { foundChild = GetComponentInChildren<Marker>() != nullptr; }
};

struct Greeting {
    std::string text;
};

// Receives a Greeting from the container in Construct and reads it in Awake. If Awake ran first,
// the pointer would still be null and seenInAwake would stay empty.
class Injected : public Component {
public:
    std::string seenInConstruct;
    std::string seenInAwake;

protected:
    // Keeps the address of the resolved object without owning it, so the binding has to keep the
    // Greeting alive until Awake has read it.
    void Construct(DiContainer& container) override { _greeting = &container.Resolve<Greeting>(); }
    void Awake() override {
        seenInAwake = _greeting ? _greeting->text : "";
        g_calls.push_back("Injected.Awake");
    }

private:
    Greeting* _greeting = nullptr;
};

class SceneManagerTest : public Orvelle::Testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        g_calls.clear();
        // The builder creates two roots in a fixed order, and the tests rely on that order for
        // root indexes and for the sequence of Awake calls.
        scenes().Register("Level", [](Scene& scene) {
            GameObject::Create("First", scene)->AddComponent<Marker>("first");
            GameObject::Create("Second", scene)->AddComponent<Marker>("second");
        });
    }
    static SceneManager& scenes() { return SceneManager::Get(); }
};

} // namespace

TEST_F(SceneManagerTest, LoadCompletesOnALaterFrameWithObjectsAwakeBeforeTheContinuation) {
    SceneOperationPtr op = scenes().LoadSceneAsync("Level");
    EXPECT_FALSE(op->IsDone());
    EXPECT_EQ(scenes().SceneCount(), 0);
    std::vector<std::string> atCompletion;
    // Copies the list at the moment of completion. Comparing g_calls after the Tick would not show
    // whether the objects woke before or after the callback.
    op->OnCompleted([&](SceneOperation&) { atCompletion = g_calls; });
    Tick();
    ASSERT_TRUE(op->Succeeded());
    EXPECT_EQ(atCompletion, (std::vector<std::string>{"first.Awake", "second.Awake"}));
    Scene* scene = op->GetScene();
    ASSERT_NE(scene, nullptr);
    ASSERT_EQ(scene->RootCount(), 2u);
    EXPECT_EQ(scene->Root(0)->Name(), "First");
    EXPECT_EQ(scene->Root(1)->GetScene(), scene);
    Tick();
    // Start is looked for after another Tick; the copy taken at completion held nothing but the
    // two Awake calls.
    EXPECT_EQ(g_calls.back(), "second.Start");
}

TEST_F(SceneManagerTest, AwaitingALoadYieldsTheScene) {
    Scene* loaded = nullptr;
    // The lambda is a coroutine, and its captures live in the lambda object, not in the coroutine
    // frame. It needs a name that outlives the task; calling a temporary would leave the resumed
    // body with dangling captures.
    auto load = [&]() -> Task<void> { loaded = co_await scenes().LoadSceneAsync("Level"); };
    Task<void> task = load();
    EXPECT_FALSE(task.IsCompleted());
    Tick();
    EXPECT_TRUE(task.IsCompleted());
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->Name(), "Level");
}

TEST_F(SceneManagerTest, UnknownSceneFailsOnTheNextFrame) {
    // Asking for an unregistered name still returns an operation. The failure shows up there after
    // the Tick, as well as in the log.
    SceneOperationPtr op = scenes().LoadSceneAsync("Nowhere");
    EXPECT_FALSE(op->IsDone());
    Tick();
    EXPECT_TRUE(op->IsDone());
    EXPECT_FALSE(op->Succeeded());
    EXPECT_NE(op->Error().find("Nowhere"), std::string::npos);
    EXPECT_TRUE(log.Contains("Nowhere", LogType::Error));
}

TEST_F(SceneManagerTest, ABuilderThatThrowsLeavesNothingBehind) {
    scenes().Register("Broken", [](Scene& scene) {
        GameObject::Create("Half", scene)->AddComponent<Marker>("half");
        throw std::runtime_error("bad data");
    });
    SceneOperationPtr op = scenes().LoadSceneAsync("Broken");
    // The second frame gives a half-built object, had one been left behind, the chance to wake and
    // show up in g_calls.
    Tick(2);
    EXPECT_FALSE(op->Succeeded());
    EXPECT_EQ(scenes().GetSceneByName("Broken"), nullptr);
    EXPECT_TRUE(g_calls.empty());
}

TEST_F(SceneManagerTest, TwoCopiesOfOneNameUnloadOldestFirst) {
    SceneOperationPtr first = scenes().LoadSceneAsync("Level");
    SceneOperationPtr second = scenes().LoadSceneAsync("Level");
    Tick();
    ASSERT_EQ(scenes().SceneCount(), 2);
    int oldest = first->SceneHandle();
    int newest = second->SceneHandle();
    EXPECT_NE(oldest, newest);
    SceneOperationPtr unload = scenes().UnloadSceneAsync("Level");
    // With the older copy already unloading, the name now selects the newer one, so asking by name
    // and asking by scene pointer end in the same operation.
    EXPECT_EQ(scenes().UnloadSceneAsync("Level"),
              scenes().UnloadSceneAsync(scenes().GetSceneByHandle(newest)));
    Tick();
    EXPECT_TRUE(unload->Succeeded());
    EXPECT_EQ(scenes().GetSceneByHandle(oldest), nullptr);
    EXPECT_EQ(scenes().GetSceneByHandle(newest), nullptr);
    EXPECT_EQ(scenes().SceneCount(), 0);
}

TEST_F(SceneManagerTest, AskingAgainWhileUnloadingJoinsTheFirstRequest) {
    scenes().LoadSceneAsync("Level");
    Tick();
    // Both requests are made before a Tick, while the scene is still on its way out, so the second
    // gets the operation of the first.
    SceneOperationPtr a = scenes().UnloadSceneAsync("Level");
    SceneOperationPtr b = scenes().UnloadSceneAsync("Level");
    EXPECT_EQ(a, b);
    Tick();
    EXPECT_TRUE(a->Succeeded());
}

TEST_F(SceneManagerTest, UnloadingSomethingNotLoadedFailsQuietly) {
    // Nothing was loaded, yet the result is a real operation that finishes as failed, so callers
    // need no null check here.
    SceneOperationPtr op = scenes().UnloadSceneAsync("Level");
    Tick();
    EXPECT_TRUE(op->IsDone());
    EXPECT_FALSE(op->Succeeded());
}

TEST_F(SceneManagerTest, PersistentObjectsSurviveTheirSceneAndActiveSceneMovesOn) {
    scenes().Register("Other", [](Scene& scene) { GameObject::Create("O", scene); });
    scenes().LoadSceneAsync("Level");
    scenes().LoadSceneAsync("Other");
    Tick();
    Scene* level = scenes().GetSceneByName("Level");
    // Both scenes are loaded by now, and the one requested first is active.
    EXPECT_EQ(scenes().GetActiveScene(), level);
    GameObject* keeper = level->FindRoot("First");
    scenes().DontDestroyOnLoad(keeper);
    // A Ref tests false once its object is destroyed. A raw pointer could not tell the survivor
    // from the object that went with its scene.
    Ref<GameObject> keeperRef(keeper);
    Ref<GameObject> other(level->FindRoot("Second"));
    scenes().UnloadSceneAsync("Level");
    Tick();
    EXPECT_TRUE(keeperRef);
    EXPECT_FALSE(other);
    EXPECT_TRUE(keeper->GetScene()->IsPersistent());
    // The active scene was the one unloaded, so the role passes to the scene that remains.
    EXPECT_EQ(scenes().GetActiveScene(), scenes().GetSceneByName("Other"));
}

TEST_F(SceneManagerTest, AnInstallerThatThrowsFailsTheLoadAndNothingWakes) {
    scenes().Register("BadlyWired", [](Scene& scene) {
        auto* context = GameObject::Create("Context", scene)->AddComponent<SceneContext>();
        // The exception comes from an installer and not from the builder, so the load fails after
        // the scene's objects have been created. Their Awake must still not run.
        context->AddInstaller([](DiContainer&) { throw std::logic_error("no record for the fight"); });
        GameObject::Create("User", scene)->AddComponent<Marker>("user");
    });
    SceneOperationPtr op = scenes().LoadSceneAsync("BadlyWired");
    Tick(2);
    EXPECT_FALSE(op->Succeeded());
    EXPECT_NE(op->Error().find("BadlyWired"), std::string::npos);
    EXPECT_EQ(scenes().GetSceneByName("BadlyWired"), nullptr);
    EXPECT_TRUE(g_calls.empty()) << "a scene without its collaborators never wakes";
    EXPECT_TRUE(log.Contains("no record for the fight", LogType::Error));
}

TEST_F(SceneManagerTest, SceneContextInstallsBeforeInjectionAndInjectionBeforeAwake) {
    // Filled in by the builder through a reference capture, so it has to stay in scope through the
    // Tick that runs the load.
    Injected* injected = nullptr;
    scenes().Register("WithContext", [&](Scene& scene) {
        auto* context = GameObject::Create("Context", scene)->AddComponent<SceneContext>();
        context->AddInstaller([](DiContainer& c) {
            c.Bind<Greeting>().FromInstance(std::make_shared<Greeting>(Greeting{"hello"}));
        });
        injected = GameObject::Create("User", scene)->AddComponent<Injected>();
    });
    scenes().LoadSceneAsync("WithContext");
    Tick();
    ASSERT_NE(injected, nullptr);
    // An empty string here would mean that Awake ran before Construct.
    EXPECT_EQ(injected->seenInAwake, "hello");
}

TEST_F(SceneManagerTest, InstantiatedTreeWakesAfterItIsComplete) {
    ObjectTemplate tree("Tree", [](GameObject& root) {
        root.AddComponent<ChildFinder>();
        // The leaf is created after ChildFinder is added. If adding a component to a template woke
        // it at once, ChildFinder would look for the Marker too early and foundChild would stay
        // false.
        GameObject::Create("Leaf", root.GetTransform())->AddComponent<Marker>("leaf");
    });
    GameObject* copy = Instantiate(tree);
    ASSERT_NE(copy, nullptr);
    EXPECT_TRUE(copy->GetComponent<ChildFinder>()->foundChild);
    EXPECT_EQ(copy->Name(), "Tree");
    GameObject* second = Instantiate(tree, copy->GetTransform());
    EXPECT_EQ(second->Parent(), copy);
}

TEST_F(SceneManagerTest, ContainerInstantiateInjectsBeforeAwake) {
    DiContainer container;
    container.Bind<Greeting>().FromInstance(std::make_shared<Greeting>(Greeting{"injected"}));
    ObjectTemplate user("User", [](GameObject& root) { root.AddComponent<Injected>(); });
    // No scene or SceneContext takes part here: the container that creates the copy also supplies
    // the Greeting.
    GameObject* copy = container.Instantiate(user);
    EXPECT_EQ(copy->GetComponent<Injected>()->seenInAwake, "injected");
}
