/*
 * Switches a hero's lock on and off and writes the unlock level, fixed at construction, when the
 * lock is shown.
 */
#include "game/ui/heroes/HeroButtonViewLock.h"

#include <string>

namespace UI::Heroes {

HeroButtonViewLock::HeroButtonViewLock(Engine::GameObject* lockObject, Engine::Text* lockText, int level)
    : _lockObject(lockObject), _lockText(lockText), _level(level) {}

void HeroButtonViewLock::Show() {
    // Text and object are checked separately, so a lock without a text still shows.
    if (Engine::Text* text = _lockText.Get()) {
        text->SetText(std::to_string(_level));
    }
    if (Engine::GameObject* lock = _lockObject.Get()) {
        lock->SetActive(true);
    }
}

void HeroButtonViewLock::Hide() {
    if (Engine::GameObject* lock = _lockObject.Get()) {
        lock->SetActive(false);
    }
}

} // namespace UI::Heroes
