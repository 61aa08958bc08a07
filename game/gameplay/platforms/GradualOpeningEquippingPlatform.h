#pragma once

#include "engine/core/Ref.h"
#include "game/gameplay/platforms/DefaultEquippingPlatform.h"
#include "game/gameplay/platforms/PlatformUnlockView.h"

namespace Core::Environment {

/// A part of a larger platform that can be shown, hidden, and unlocked (animated or at once).
class GradualOpeningEquippingPlatform : public DefaultEquippingPlatform {
public:
    void SetPlatformUnlockView(PlatformUnlockView* view) { _platformUnlockView = view; }

    void Show();
    void Hide();
    /// Shows the part and plays its unlock animation.
    void Unlock();
    /// Shows the part in its unlocked pose.
    void UnlockImmediate();
    /// Switches off what a locked part hides; the part itself stays as it is.
    void LockImmediate();

private:
    Engine::Ref<PlatformUnlockView> _platformUnlockView;
};

} // namespace Core::Environment
