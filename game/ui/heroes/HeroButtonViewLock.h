#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

namespace UI::Heroes {

/// The lock over a hero not unlocked yet, with the level it unlocks at.
class HeroButtonViewLock {
public:
    HeroButtonViewLock(Engine::GameObject* lockObject, Engine::Text* lockText, int level);

    void Show();
    void Hide();

private:
    Engine::Ref<Engine::GameObject> _lockObject;
    Engine::Ref<Engine::Text> _lockText;
    int _level;
};

} // namespace UI::Heroes
