/*
 * Exercises objects and components together: hook order over frames, references that notice
 * destruction, lookup by interface and the list of updating components. Recorder components write
 * to a global list that SetUp clears, and Tick advances the frames on which Start, Update and the
 * deferred destroy depend.
 */
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "support/EngineTest.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

using namespace Engine;

namespace {

std::vector<std::string> g_calls;

class Recorder : public Component {
public:
    explicit Recorder(std::string tag = "r") : _tag(std::move(tag)) {}

protected:
    void Awake() override { g_calls.push_back(_tag + ".Awake"); }
    void OnEnable() override { g_calls.push_back(_tag + ".OnEnable"); }
    void Start() override { g_calls.push_back(_tag + ".Start"); }
    void Update() override { g_calls.push_back(_tag + ".Update"); }
    void OnDisable() override { g_calls.push_back(_tag + ".OnDisable"); }
    void OnDestroy() override { g_calls.push_back(_tag + ".OnDestroy"); }

private:
    std::string _tag;
};

// Overrides no hooks, which makes it the case for leaving the update list.
class Quiet : public Component {};

struct IGreeter {
    virtual ~IGreeter() = default;
    virtual std::string Greet() const = 0;
};

class Greeter : public Component, public IGreeter {
public:
    std::string Greet() const override { return "hi"; }
};

class ObjectModelTest : public Orvelle::Testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        g_calls.clear();
    }
};

} // namespace

TEST_F(ObjectModelTest, LifecycleRunsInOrderAcrossFrames) {
    GameObject* go = GameObject::Create("A");
    go->AddComponent<Recorder>();
    EXPECT_EQ(g_calls, (std::vector<std::string>{"r.Awake", "r.OnEnable"}));
    Tick();
    EXPECT_EQ(g_calls, (std::vector<std::string>{"r.Awake", "r.OnEnable", "r.Start", "r.Update"}));
    Object::Destroy(go);
    // Destroy marks nothing as destroyed yet, so the raw pointer is still usable here, but not
    // after the next Tick.
    EXPECT_FALSE(go->IsDestroyed());
    Tick();
    EXPECT_EQ(g_calls.back(), "r.OnDestroy");
}

TEST_F(ObjectModelTest, RefReadsEmptyAfterDestroy) {
    GameObject* go = GameObject::Create("A");
    auto* greeter = go->AddComponent<Greeter>();
    Ref<GameObject> object(go);
    // IGreeter is a second base unrelated to Component, so the cast yields a pointer to that part
    // of the object. The Ref must still follow the lifetime of the component behind it.
    Ref<IGreeter> asInterface(static_cast<IGreeter*>(greeter));
    ASSERT_TRUE(asInterface);
    EXPECT_EQ(asInterface->Greet(), "hi");
    Object::Destroy(go);
    EXPECT_TRUE(object);
    Tick();
    EXPECT_FALSE(object);
    EXPECT_FALSE(asInterface);
    // Access through an empty Ref throws instead of touching the destroyed component.
    EXPECT_THROW((void)asInterface->Greet(), MissingReferenceError);
}

TEST_F(ObjectModelTest, GetComponentFindsInterfacesAndChildren) {
    GameObject* parent = GameObject::Create("P");
    GameObject* child = GameObject::Create("C", parent->GetTransform());
    child->AddComponent<Greeter>();
    // GetComponent looks at the object itself only, so the greeter on the child is not found.
    EXPECT_EQ(parent->GetComponent<IGreeter>(), nullptr);
    ASSERT_NE(parent->GetComponentInChildren<IGreeter>(), nullptr);
    child->SetActive(false);
    // The search skips inactive children unless the argument is true, as in the next line.
    EXPECT_EQ(parent->GetComponentInChildren<IGreeter>(), nullptr);
    EXPECT_NE(parent->GetComponentInChildren<IGreeter>(true), nullptr);
}

TEST_F(ObjectModelTest, ComponentWithoutUpdateLeavesTheList) {
    GameObject::Create("A")->AddComponent<Quiet>();
    Tick(2);
    // After two frames the component that has no Update of its own is off the list, so it costs no
    // further per-frame call.
    EXPECT_EQ(runtime->GetLifecycle().UpdateListSize(), 0u);
}
