#pragma once

#include "engine/core/Color.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "engine/render/CameraView.h"

#include <memory>

namespace Engine {
class AnimationLibrary;
class SceneManager;
class SoundLibrary;
} // namespace Engine

namespace Orvelle::App {

/// The engine's demo, a tool for the window and CI rather than part of the game: a 3D test scene
/// (a camera, a ground plane, a few coloured primitives, a speed strip, a world-space counter over the
/// figure, fog, a second camera drawing into a texture) with a UI on top (a header, a button that plays the
/// "Tap" sound, fills, a masked ticker, rich text with sprites), and the demo panel shown over it all as the
/// scene starts. A floating joystick (a finger anywhere under the header, or the arrow keys or WASD) walks
/// a figure of primitives, animated from its clips; Escape closes the panel, then quits.
class DemoScene {
public:
    static constexpr const char* Name = "EngineDemo";
    /// The sound the button plays, from assets/config/sounds.
    static constexpr const char* TapSound = "Tap";
    /// The sprite the button shows, from assets/config/sprites.
    static constexpr const char* ButtonSprite = "ButtonBlue";
    /// The texture of the speed strip, from assets/config/textures.
    static constexpr const char* StripTexture = "SpeedStrip";
    /// The demo panel's title.
    static constexpr const char* PanelTitle = "Escape closes this panel";

    // What the screenshot tests look for.
    static constexpr Engine::Color SkyColor{0.55f, 0.72f, 0.88f, 1.0f};
    /// An unlit cylinder in clear air, so it shows exactly this colour.
    static constexpr Engine::Color BeaconColor{1.0f, 0.45f, 0.1f, 1.0f};
    static constexpr Engine::Vector3 BeaconPosition{0.0f, 1.0f, 0.0f};
    /// The UI is laid out for this screen and scaled to the real one.
    static constexpr Engine::Vector2 ReferenceResolution{540.0f, 960.0f};
    /// The opaque strip along the top of the screen.
    static constexpr Engine::Color HeaderColor{0.11f, 0.13f, 0.22f, 1.0f};
    static constexpr float HeaderHeight = 96.0f;
    /// The button's size, and its centre above the bottom edge, centred across (reference units).
    static constexpr Engine::Vector2 ButtonSize{280.0f, 96.0f};
    static constexpr float ButtonCentreY = 198.0f;
    /// The counter over the figure's head, a world-space canvas (canvas units).
    static constexpr Engine::Vector2 WorldCounterSize{180.0f, 72.0f};
    /// Where the joystick shows while the keys push it: its centre above the bottom edge, centred.
    static constexpr float JoystickRestY = 420.0f;

    /// The main camera's view of a screen `width` x `height` pixels.
    [[nodiscard]] static Engine::CameraView MainCameraView(int width, int height);

    /// The walking figure's animator graph, from assets/config/animator-controllers.
    static constexpr const char* FigureController = "Humanoid";

    /// Registers the scene's builder; its button plays `sounds`' tap sound (silent without one), and
    /// the figure runs and idles with the clips of `animations` (it glides without them).
    static void Register(Engine::SceneManager& scenes, std::shared_ptr<const Engine::SoundLibrary> sounds,
                         std::shared_ptr<const Engine::AnimationLibrary> animations = nullptr);
};

} // namespace Orvelle::App
