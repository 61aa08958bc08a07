#pragma once

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/di/DiContainer.h"
#include "engine/runtime/Runtime.h"
#include "game/shell/bootstrap/RoutineRunner.h"

#include <functional>
#include <memory>

#include <gtest/gtest.h>

namespace Orvelle::Testing {

/// A headless runtime whose frames last 1/64 s, so sums of frame times are exact in floats, with a
/// routine runner on an object that survives scene loads.
class ExactFrameTest : public ::testing::Test {
protected:
    static constexpr float Frame = 1.0f / 64.0f;

    void SetUp() override {
        Engine::DiContainer::ResetApplication();
        runtime = std::make_unique<Engine::Runtime>(Engine::RuntimeOptions{1.0 / 64.0});
        Engine::GameObject* holder = Engine::GameObject::Create("Runner");
        Engine::SceneManager::Get().DontDestroyOnLoad(holder);
        runner = holder->AddComponent<::Core::Bootstrap::RoutineRunner>();
    }
    void TearDown() override {
        runtime.reset();
        Engine::DiContainer::ResetApplication();
    }

    void Tick(int frames = 1) { runtime->RunFrames(frames); }
    /// Runs `action` in the Update phase of the next frame, then finishes that frame.
    void DuringNextUpdate(std::function<void()> action);

    std::unique_ptr<Engine::Runtime> runtime;
    ::Core::Bootstrap::RoutineRunner* runner = nullptr;
    Engine::LogCapture log;
};

namespace detail {
class UpdateOnce : public Engine::Component {
public:
    std::function<void()> action;

protected:
    void Update() override {
        if (action) {
            auto run = std::move(action);
            action = nullptr;
            run();
        }
    }
};
} // namespace detail

inline void ExactFrameTest::DuringNextUpdate(std::function<void()> action) {
    Engine::GameObject* object = Engine::GameObject::Create("UpdateOnce");
    object->AddComponent<detail::UpdateOnce>()->action = std::move(action);
    // Start runs in the next frame, then its Update.
    Tick();
    Engine::Object::Destroy(object);
}

} // namespace Orvelle::Testing
