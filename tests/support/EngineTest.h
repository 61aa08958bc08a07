#pragma once

#include "engine/core/Debug.h"
#include "engine/di/DiContainer.h"
#include "engine/runtime/Runtime.h"

#include <memory>

#include <gtest/gtest.h>

namespace Orvelle::Testing {

/// A fresh headless runtime per test, with a log capture and a clean application container.
class EngineTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::DiContainer::ResetApplication();
        runtime = std::make_unique<Engine::Runtime>();
    }
    void TearDown() override {
        runtime.reset();
        Engine::DiContainer::ResetApplication();
    }

    void Tick(int frames = 1) { runtime->RunFrames(frames); }

    std::unique_ptr<Engine::Runtime> runtime;
    Engine::LogCapture log;
};

} // namespace Orvelle::Testing
