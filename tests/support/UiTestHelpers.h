#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SpriteRegistry.h"
#include "support/EngineTest.h"

#include <string>

namespace Orvelle::Testing {

/// A headless runtime with a 1080x1920 screen and an empty sprite registry.
class UiTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Engine::Screen::SetSize(1080, 1920);
        Engine::SpriteRegistry::Clear();
    }
    void TearDown() override {
        EngineTest::TearDown();
        Engine::Screen::Reset();
        Engine::SpriteRegistry::Clear();
    }

    /// A root canvas with a raycaster, filling the screen.
    static Engine::Canvas* MakeCanvas(const std::string& name = "Canvas", int sortingOrder = 0) {
        Engine::GameObject* go = Engine::GameObject::CreateWith<Engine::RectTransform>(name);
        auto* canvas = go->AddComponent<Engine::Canvas>();
        canvas->SetSortingOrder(sortingOrder);
        go->AddComponent<Engine::GraphicRaycaster>();
        return canvas;
    }

    /// A UI object under `parent`, anchored at the parent's lower-left corner with its own
    /// lower-left corner at `x, y` (canvas units), sized `w x h`.
    static Engine::RectTransform* MakeRect(const std::string& name, Engine::Transform* parent, float x,
                                           float y, float w, float h) {
        Engine::GameObject* go = Engine::GameObject::CreateWith<Engine::RectTransform>(name, parent);
        auto* rt = Engine::RectTransform::Of(go);
        rt->SetAnchors({0, 0}, {0, 0});
        rt->SetPivot({0, 0});
        rt->SetSizeDelta({w, h});
        rt->SetAnchoredPosition({x, y});
        return rt;
    }

    /// The same with an Image on it.
    static Engine::Image* MakeImage(const std::string& name, Engine::Transform* parent, float x, float y,
                                    float w, float h) {
        return MakeRect(name, parent, x, y, w, h)->GetGameObject()->AddComponent<Engine::Image>();
    }

    static Engine::Transform* T(Engine::Component* c) { return c->GetTransform(); }
};

} // namespace Orvelle::Testing
