#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector2.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/RectTransform.h"

#include <string>
#include <vector>

namespace Engine {

class Transform;

/// An on-screen stick that appears where a finger goes down. This object's rectangle is the touch
/// area (it needs a raycast-target graphic, a clear Image will do); the background, a child of it,
/// is shown centred where the press landed, and the handle, a child of the background, follows the
/// finger, kept within `Radius` of the centre. The direction is the handle's offset over the radius:
/// each axis in [-1, 1], length at most 1. Moves shorter than the pointer's drag threshold do not
/// move the stick yet.
///
/// The keys and the script's `joystick` line push the same stick (Input::JoystickDirection): while
/// no finger holds it, a push that is not zero takes it, shown at the background's authored place,
/// and a push back to zero lets it go. A finger always wins over a push. `Direction` is the one place
/// game code reads the stick from, whichever of these holds it.
///
/// Every take raises `Pressed` once and every let-go `Released` once. Letting go from code (see
/// OnPointerUp) recentres the stick; after that the finger's press and a push that is still held
/// are ignored until the finger goes down again or the push changes. Disabling the stick lets go of
/// it too; a push held when it is enabled again takes it. The stick reads the keys and the script
/// in the frame's input phase, after the pointer events.
///
/// Usage:
///     FloatingJoystick* stick = FloatingJoystick::Create("Joystick", canvasTransform, look);
///     stick->Pressed.SubscribeForever([] { ... });
///     Vector2 d = stick->Direction();
class FloatingJoystick final : public Component,
                               public IPointerDownHandler,
                               public IDragHandler,
                               public IPointerUpHandler {
public:
    /// What Create builds: sprite names ("" for a plain square) and sizes in canvas units.
    struct Look {
        std::string backgroundSprite;
        std::string handleSprite;
        Vector2 backgroundSize{220.0f, 220.0f};
        Vector2 handleSize{100.0f, 100.0f};
    };

    /// A touch area filling `parent` (a clear image), with a hidden background and a handle.
    static FloatingJoystick* Create(const std::string& name, Transform* parent, const Look& look);

    /// Each axis in [-1, 1], length at most 1; zero while nothing holds the stick.
    [[nodiscard]] Vector2 Direction() const { return _direction; }
    [[nodiscard]] float Horizontal() const { return _direction.x; }
    [[nodiscard]] float Vertical() const { return _direction.y; }
    /// True while a finger or a push holds the stick (the stick is shown then, hidden otherwise).
    [[nodiscard]] bool IsHeld() const { return _holder != Holder::None; }

    [[nodiscard]] RectTransform* Background() const { return _background.Get(); }
    /// Hides it while the stick is not held; its anchored position now is where a push shows it.
    void SetBackground(RectTransform* background);
    [[nodiscard]] RectTransform* Handle() const { return _handle.Get(); }
    void SetHandle(RectTransform* handle) { _handle = handle; }
    /// How far the handle travels from the centre, in canvas units; half the background's width
    /// when not set (0).
    [[nodiscard]] float Radius() const;
    void SetRadius(float canvasUnits) { _radius = canvasUnits; }

    /// The stick was taken (it was not held before).
    Event<> Pressed;
    /// The stick was let go (it was held before).
    Event<> Released;

    void OnPointerDown(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    /// The finger was lifted; code calls it too, to let go of the stick whatever holds it (the
    /// event data is not read).
    void OnPointerUp(PointerEventData& eventData) override;

    /// Applies the keys' and the script's push to every enabled stick (the frame's input phase).
    static void ProcessAxis();
    /// Forgets every stick (a new runtime starts).
    static void ResetRegistry();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    enum class Holder { None, Finger, Push };

    void ApplyAxis(Vector2 push);
    void Take(Holder holder);
    void LetGo();
    /// Puts the handle at `direction` times the radius and remembers the direction.
    void Steer(Vector2 direction);
    /// A screen point in the touch area's local space, when the area can see it.
    [[nodiscard]] bool LocalPoint(Vector2 screenPoint, Vector2& local) const;
    void ShowAt(Vector2 localCentre);

    Ref<RectTransform> _background;
    Ref<RectTransform> _handle;
    float _radius = 0.0f;
    Holder _holder = Holder::None;
    Vector2 _direction;
    Vector2 _centre; // in the touch area's local space
    Vector2 _restPosition;
    bool _hasRestPosition = false;
    // A push still held when the stick was let go; ignored until it changes.
    Vector2 _ignoredPush;
    bool _ignoringPush = false;
};

} // namespace Engine
