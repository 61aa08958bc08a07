/*
 * Steps simulated frames with Tick and checks which component hooks ran, how often and in what
 * order. Probe components append "tag.Hook" strings to one global list, and the fixture empties
 * that list before a test so that it holds only that test's calls. The tests change active,
 * enabled or destroyed state between frames. They then separate effects that show at once, such as
 * Awake on activation, from those that wait for a Tick, such as Start and the deferred destroy.
 */
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "support/EngineTest.h"

#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

using namespace Engine;

namespace {

std::vector<std::string> g_calls;

class Probe : public Component {
public:
    explicit Probe(std::string tag = "p") : _tag(std::move(tag)) {}
    bool throwInUpdate = false;

protected:
    void Awake() override { g_calls.push_back(_tag + ".Awake"); }
    void OnEnable() override { g_calls.push_back(_tag + ".OnEnable"); }
    void Start() override { g_calls.push_back(_tag + ".Start"); }
    void FixedUpdate() override { g_calls.push_back(_tag + ".FixedUpdate"); }
    void Update() override {
        g_calls.push_back(_tag + ".Update");
        // The call is recorded before the throw, so a failing Update still counts in g_calls.
        if (throwInUpdate) {
            throw std::runtime_error("boom");
        }
    }
    void OnDisable() override { g_calls.push_back(_tag + ".OnDisable"); }
    void OnDestroy() override { g_calls.push_back(_tag + ".OnDestroy"); }

private:
    std::string _tag;
};

/// Adds a Probe to its object the first time it updates.
class Spawner : public Component {
protected:
    void Update() override {
        // Without this flag another Probe would be added on every frame and the exact lists in the
        // test would not match.
        if (!_done) {
            _done = true;
            GetGameObject()->AddComponent<Probe>("late");
        }
    }

private:
    bool _done = false;
};

class LifecycleTest : public Orvelle::Testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        g_calls.clear();
    }
    // Matches the whole "tag.Hook" string, so probes with different tags are counted apart.
    static size_t CountOf(const std::string& call) {
        return static_cast<size_t>(std::count(g_calls.begin(), g_calls.end(), call));
    }
};

} // namespace

TEST_F(LifecycleTest, InactiveObjectWakesOnlyWhenActivated) {
    GameObject* go = GameObject::Create("A");
    // Deactivating comes before AddComponent because adding to an active object runs Awake and
    // OnEnable right away.
    go->SetActive(false);
    go->AddComponent<Probe>();
    Tick();
    EXPECT_TRUE(g_calls.empty());
    go->SetActive(true);
    // No Tick lies between the activation and this check, so both hooks ran inside SetActive.
    // Start still waits for the next frame.
    EXPECT_EQ(g_calls, (std::vector<std::string>{"p.Awake", "p.OnEnable"}));
    Tick();
    EXPECT_EQ(CountOf("p.Start"), 1u);
}

TEST_F(LifecycleTest, DeactivationPairsEnableWithDisableAndNeverRepeatsAwakeOrStart) {
    GameObject* parent = GameObject::Create("P");
    GameObject* child = GameObject::Create("C", parent->GetTransform());
    child->AddComponent<Probe>();
    Tick();
    // Switching off the parent reaches the child through the hierarchy only. The child's own flag
    // stays true, which is why reactivating the parent is enough to bring it back.
    parent->SetActive(false);
    EXPECT_FALSE(child->ActiveInHierarchy());
    EXPECT_TRUE(child->ActiveSelf());
    EXPECT_EQ(g_calls.back(), "p.OnDisable");
    // Baseline for the frames that follow: the inactive Tick must add nothing, and the Tick after
    // reactivation exactly one.
    size_t updates = CountOf("p.Update");
    Tick();
    EXPECT_EQ(CountOf("p.Update"), updates);
    parent->SetActive(true);
    Tick();
    EXPECT_EQ(CountOf("p.Awake"), 1u);
    EXPECT_EQ(CountOf("p.Start"), 1u);
    // One enable came from adding the component and one from reactivating the parent, while Awake
    // and Start stay at one.
    EXPECT_EQ(CountOf("p.OnEnable"), 2u);
    EXPECT_EQ(CountOf("p.Update"), updates + 1);
}

TEST_F(LifecycleTest, DisabledComponentAwakesButStartsOnlyOnceEnabled) {
    GameObject* go = GameObject::Create("A");
    go->SetActive(false);
    auto* probe = go->AddComponent<Probe>();
    // Disabled while its object is still inactive, so nothing has run yet. Activation then gives
    // Awake alone, and OnEnable, Start and Update wait for SetEnabled(true).
    probe->SetEnabled(false);
    go->SetActive(true);
    Tick();
    EXPECT_EQ(g_calls, (std::vector<std::string>{"p.Awake"}));
    probe->SetEnabled(true);
    Tick();
    EXPECT_EQ(CountOf("p.Start"), 1u);
    EXPECT_EQ(CountOf("p.Update"), 1u);
}

TEST_F(LifecycleTest, StartPrecedesTheFirstFixedUpdateAndUpdate) {
    GameObject::Create("A")->AddComponent<Probe>();
    // Frames of 1/60 s: the first fixed step of 0.02 s falls due in the second frame.
    Tick(3);
    // Stops the test before the index below could read past a short list. Entries 0 and 1 are
    // Awake and OnEnable, which leaves Start at index 2.
    ASSERT_GE(g_calls.size(), 4u);
    EXPECT_EQ(g_calls[2], "p.Start");
    auto firstFixed = std::find(g_calls.begin(), g_calls.end(), "p.FixedUpdate");
    auto firstUpdate = std::find(g_calls.begin(), g_calls.end(), "p.Update");
    EXPECT_LT(std::find(g_calls.begin(), g_calls.end(), "p.Start"), firstFixed);
    EXPECT_LT(std::find(g_calls.begin(), g_calls.end(), "p.Start"), firstUpdate);
}

TEST_F(LifecycleTest, FixedStepsFollowGameTimeAtFiftyPerSecond) {
    GameObject::Create("A")->AddComponent<Probe>();
    runtime->RunSeconds(1.0);
    // One second of game time divided into 0.02 s steps gives 50, with no step lost or added by
    // the uneven match with the frame length.
    EXPECT_EQ(CountOf("p.FixedUpdate"), 50u);
    EXPECT_FLOAT_EQ(Time::FixedDeltaTime(), 0.02f);
}

TEST_F(LifecycleTest, ComponentAddedDuringUpdateStartsNextFrameBeforeItsUpdate) {
    GameObject::Create("A")->AddComponent<Spawner>();
    Tick();
    // The probe is added in the middle of the first frame's Update. It wakes and is enabled on the
    // spot, but gets neither Start nor Update in that frame.
    EXPECT_EQ(g_calls, (std::vector<std::string>{"late.Awake", "late.OnEnable"}));
    Tick();
    // Two frames of 1/60 s come to about 0.033 s, past the 0.02 s step, so a FixedUpdate also
    // falls between Start and Update here.
    EXPECT_EQ(g_calls, (std::vector<std::string>{"late.Awake", "late.OnEnable", "late.Start",
                                                 "late.FixedUpdate", "late.Update"}));
}

TEST_F(LifecycleTest, DestroyIsDeferredToTheEndOfTheFrame) {
    GameObject* parent = GameObject::Create("P");
    parent->AddComponent<Probe>("parent");
    GameObject* child = GameObject::Create("C", parent->GetTransform());
    child->AddComponent<Probe>("child");
    Tick();
    Ref<GameObject> childRef(child);
    Object::Destroy(parent);
    // Destroy has only queued the parent. The child goes with it, but both stay alive until the
    // next Tick finishes.
    EXPECT_TRUE(childRef);
    EXPECT_EQ(CountOf("child.OnDestroy"), 0u);
    Tick();
    EXPECT_FALSE(childRef);
    EXPECT_EQ(CountOf("parent.OnDestroy"), 1u);
    EXPECT_EQ(CountOf("child.OnDestroy"), 1u);
    // Both were disabled before either was destroyed.
    auto lastDisable = std::find(g_calls.begin(), g_calls.end(), "child.OnDisable");
    auto firstDestroy = std::find(g_calls.begin(), g_calls.end(), "parent.OnDestroy");
    // Both iterators point into the same list, so the smaller one is the hook that ran earlier.
    EXPECT_LT(lastDisable, firstDestroy);
}

TEST_F(LifecycleTest, DestroyImmediateRunsHooksNowAndKeepsMemoryUntilFrameEnd) {
    GameObject* go = GameObject::Create("Doomed");
    go->AddComponent<Probe>();
    Ref<GameObject> ref(go);
    // Hooks run inside this call and the Ref reads empty at once, with no Tick needed.
    Object::DestroyImmediate(go);
    EXPECT_FALSE(ref);
    EXPECT_EQ(g_calls.back(), "p.OnDestroy");
    EXPECT_EQ(go->Name(), "Doomed"); // still readable until the frame ends
    EXPECT_EQ(SceneManager::Get().CreationScene().FindRoot("Doomed"), nullptr);
    // Ends the frame that keeps the memory readable, so go must not be used after this.
    Tick();
}

TEST_F(LifecycleTest, DestroyWithDelayWaitsForGameTime) {
    GameObject* go = GameObject::Create("Later");
    Ref<GameObject> ref(go);
    Object::Destroy(go, 0.5f);
    // 0.4 s is short of the 0.5 s delay, and the next run brings the total to 0.6 s. Each margin
    // spans several frames, so frame rounding cannot change the result.
    runtime->RunSeconds(0.4);
    EXPECT_TRUE(ref);
    runtime->RunSeconds(0.2);
    EXPECT_FALSE(ref);
}

TEST_F(LifecycleTest, DestroyingOneComponentLeavesTheRest) {
    GameObject* go = GameObject::Create("A");
    auto* first = go->AddComponent<Probe>("first");
    go->AddComponent<Probe>("second");
    Object::Destroy(first);
    Tick();
    EXPECT_EQ(go->GetComponents<Probe>().size(), 1u);
    EXPECT_EQ(CountOf("first.OnDestroy"), 1u);
    EXPECT_EQ(CountOf("second.Update"), 1u);
}

TEST_F(LifecycleTest, ExceptionInAHookIsLoggedAndTheFrameGoesOn) {
    auto* bad = GameObject::Create("Bad")->AddComponent<Probe>("bad");
    bad->throwInUpdate = true;
    GameObject::Create("Good")->AddComponent<Probe>("good");
    Tick(2);
    EXPECT_EQ(CountOf("good.Update"), 2u);
    // Two calls in two frames show that a component which throws is still updated in the next
    // frame.
    EXPECT_EQ(CountOf("bad.Update"), 2u);
    EXPECT_TRUE(log.Contains("Probe.Update", LogType::Error));
    EXPECT_TRUE(log.Contains("boom", LogType::Error));
}

TEST_F(LifecycleTest, DestroyCancelsTheObjectsToken) {
    GameObject* go = GameObject::Create("A");
    // The token is fetched while the object is alive and is then read after the object has gone.
    CancellationToken token = go->GetCancellationTokenOnDestroy();
    EXPECT_FALSE(token.IsCancellationRequested());
    Object::Destroy(go);
    Tick();
    EXPECT_TRUE(token.IsCancellationRequested());
}
