/*
 * Pins down the order of work within a frame by writing everything that happens into one list. A
 * phase observer adds a bracketed tag for each phase, and a component, a coroutine and a scene
 * load add their own entries between the tags. The test runs two frames and compares the whole
 * list, so an entry that is moved, missing or repeated fails it.
 */
#include "engine/async/Async.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "support/EngineTest.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

using namespace Engine;

namespace {

// Global because the observer, the component callbacks and the coroutine all write here without
// sharing an object. SetUp clears it for each test.
std::vector<std::string> g_trace;

class Traced : public Component {
protected:
    void Start() override { g_trace.push_back("Start"); }
    void FixedUpdate() override { g_trace.push_back("FixedUpdate"); }
    void Update() override { g_trace.push_back("Update"); }
    void LateUpdate() override { g_trace.push_back("LateUpdate"); }
};

const char* PhaseName(FramePhase phase) {
    // There is no default case, so a compiler that warns about unhandled enum values can point out
    // a phase added later.
    switch (phase) {
    case FramePhase::Input:
        return "[Input]";
    case FramePhase::Start:
        return "[Start]";
    case FramePhase::FixedStep:
        return "[FixedStep]";
    case FramePhase::Update:
        return "[Update]";
    case FramePhase::Async:
        return "[Async]";
    case FramePhase::Tweens:
        return "[Tweens]";
    case FramePhase::LateUpdate:
        return "[LateUpdate]";
    case FramePhase::Scenes:
        return "[Scenes]";
    case FramePhase::EndOfFrame:
        return "[EndOfFrame]";
    }
    return "?";
}

class FrameOrderTest : public Orvelle::Testing::EngineTest {
protected:
    void SetUp() override {
        // The base SetUp comes first because the lines below use the runtime of the fixture.
        EngineTest::SetUp();
        g_trace.clear();
        runtime->SetPhaseObserver([](FramePhase phase) { g_trace.push_back(PhaseName(phase)); });
    }
};

// Both waits finish in the same frame: the first resumes in the Async phase, and the end of that
// frame is still to come when the second begins.
Task<void> WaitBoth() {
    co_await Async::NextFrame();
    g_trace.push_back("next-frame continuation");
    co_await Async::EndOfFrame();
    g_trace.push_back("end-of-frame continuation");
}

} // namespace

TEST_F(FrameOrderTest, OneFrameRunsThePhasesInOrder) {
    SceneManager::Get().Register("S", [](Scene& s) { GameObject::Create("x", s); });
    auto op = SceneManager::Get().LoadSceneAsync("S");
    // The load is requested before the first frame, but its callback belongs to the Scenes phase
    // and so appears after LateUpdate.
    op->OnCompleted([](SceneOperation&) { g_trace.push_back("scene continuation"); });
    GameObject::Create("A")->AddComponent<Traced>();
    Task<void> task = WaitBoth();
    // The task waits from before the first frame, so its next frame is frame 1. Of two frames of
    // 1/60 s, the fixed step of 0.02 s falls due in the second.
    Tick(2);
    // Each tag stands before the work of its phase. The first frame has no FixedStep tag because
    // 0.0167 s is less than a step. After the second, 0.0333 s have passed, which holds one step
    // but not two. Start appears only in the first frame, while its phase tag appears in both.
    const std::vector<std::string> expected = {"[Input]",
                                               "[Start]",
                                               "Start",
                                               "[Update]",
                                               "Update",
                                               "[Async]",
                                               "next-frame continuation",
                                               "[Tweens]",
                                               "[LateUpdate]",
                                               "LateUpdate",
                                               "[Scenes]",
                                               "scene continuation",
                                               "[EndOfFrame]",
                                               "end-of-frame continuation",
                                               "[Input]",
                                               "[Start]",
                                               "[FixedStep]",
                                               "FixedUpdate",
                                               "[Update]",
                                               "Update",
                                               "[Async]",
                                               "[Tweens]",
                                               "[LateUpdate]",
                                               "LateUpdate",
                                               "[Scenes]",
                                               "[EndOfFrame]"};
    EXPECT_EQ(g_trace, expected);
    EXPECT_TRUE(task.IsCompleted());
}
