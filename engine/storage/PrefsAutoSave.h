#pragma once

#include "engine/core/Component.h"

namespace Engine {

/// Saves Prefs when the application goes to the background and when it quits, so settings
/// survive a game closed from the background. One on a persistent object is enough.
class PrefsAutoSave final : public Component {
protected:
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;
};

} // namespace Engine
