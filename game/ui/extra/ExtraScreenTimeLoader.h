#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"

namespace UI::Extra {

/// The countdown ring of an offer. Init(T) counts T seconds of game time, one step a frame: the
/// ring's fill goes from 1 towards 0, is set back to 1 at the end, and Complete is raised once.
/// The count stands still while an ad is on screen, so an offer never declines itself under its
/// own ad. Stop ends the count without raising Complete.
class ExtraScreenTimeLoader final : public Engine::Component {
public:
    Engine::Event<> Complete;

    void Init(float time);
    void Stop() { _running = false; }

    [[nodiscard]] bool IsRunning() const { return _running; }
    [[nodiscard]] float Elapsed() const { return _elapsed; }

    // Authoring.
    void SetFillImage(Engine::Image* image) { _fillImage = Engine::Ref<Engine::Image>(image); }

protected:
    void Update() override;

private:
    void SetFill(float amount);

    Engine::Ref<Engine::Image> _fillImage;
    float _time = 0.0f;
    float _elapsed = 0.0f;
    bool _running = false;
};

} // namespace UI::Extra
