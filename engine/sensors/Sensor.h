#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

#include <vector>

namespace Engine {

class Collider;
class GameObject;

/// Base of the sensors: components that list the objects they detect, refreshed at the end of
/// every physics step. The list keeps detection order: an object keeps its place from the step it
/// was first detected until it is lost, and objects detected in the same step come in the creation
/// order of their colliders. A collider with a body stands for the body's object (so a character
/// made of several colliders is one entry); the sensor never lists its own object or its own body.
/// A sensor that is switched off forgets its list without telling anyone it lost the objects.
class Sensor : public Component {
public:
    /// The objects found at the last refresh, in detection order. An object destroyed since then
    /// reads empty until the next refresh.
    [[nodiscard]] const std::vector<Ref<GameObject>>& Detected() const { return _detected; }
    [[nodiscard]] bool IsDetected(const GameObject* object) const;

    /// Looks again now, outside the physics step.
    void Refresh();

    /// Raised for each object that joins the list, once the list is updated.
    Event<GameObject*> ObjectDetected;
    /// Raised for each object that leaves the list and still exists, once the list is updated.
    Event<GameObject*> ObjectLost;
    /// Raised after every refresh, changed or not, and after a switched-off sensor empties its list.
    Event<> Refreshed;

protected:
    Sensor() = default;

    /// Appends what the sensor finds now, in the order found; repeats are ignored.
    virtual void Collect(std::vector<GameObject*>& found) = 0;
    /// The object that `collider` stands for, or nullptr when it is the sensor's own.
    [[nodiscard]] GameObject* DetectedObjectOf(const Collider& collider) const;

    void OnEnable() final;
    void OnDisable() final;

private:
    std::vector<Ref<GameObject>> _detected;
    Subscription _stepSubscription;
};

} // namespace Engine
