#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

#include <string>

namespace Engine {

/// What a player sees while the SDK stand-in plays an ad: a full-screen cover above every canvas
/// with the placement, a countdown and a close button. Closing ends the ad early (the ad then
/// grants nothing). It blocks every touch below it while an ad plays and is hidden otherwise.
class AdOverlay : public Component {
public:
    /// The name of the overlay's root object, in the persistent scene.
    static constexpr const char* ObjectName = "AdOverlay";

    /// Creates the overlay once (later calls return the same one).
    static AdOverlay* Install();

    /// The countdown line for `secondsLeft` ("Ad · 3").
    [[nodiscard]] static std::string CountdownText(double secondsLeft);

protected:
    void Awake() override;
    void LateUpdate() override;

private:
    void Build();

    Ref<GameObject> _cover;
    Ref<Text> _countdown;
    Ref<Text> _placement;
    Subscription _closeClicked;
};

} // namespace Engine
