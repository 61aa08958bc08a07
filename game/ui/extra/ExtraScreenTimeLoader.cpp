/*
 * Counts an offer's time in Update, shows the rest as the ring's fill and raises Complete at the
 * end.
 */
#include "game/ui/extra/ExtraScreenTimeLoader.h"

#include "engine/core/Time.h"
#include "engine/services/PublisherSdk.h"

namespace UI::Extra {

void ExtraScreenTimeLoader::Init(float time) {
    _time = time;
    _elapsed = 0.0f;
    _running = true;
    SetFill(1.0f);
}

void ExtraScreenTimeLoader::Update() {
    if (!_running || Engine::PublisherSdk::CurrentAd().has_value()) {
        return;
    }
    if (_elapsed < _time) {
        // Drawn before the frame's time is added: 2 s into a 5 s count the fill is 0.6.
        SetFill(_time > 0.0f ? 1.0f - _elapsed / _time : 0.0f);
        _elapsed += Engine::Time::DeltaTime();
    }
    if (_elapsed >= _time) {
        // Cleared before Complete is raised, so a handler may call Init and start a new count.
        _running = false;
        SetFill(1.0f);
        Complete.Raise();
    }
}

void ExtraScreenTimeLoader::SetFill(float amount) {
    if (Engine::Image* image = _fillImage.Get()) {
        image->SetFillAmount(amount);
    }
}

} // namespace UI::Extra
