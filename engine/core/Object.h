#pragma once

#include "engine/async/CancellationToken.h"
#include "engine/core/ObjectHandle.h"

#include <memory>
#include <string>

namespace Engine {

/// Base of every engine object (game objects and components): a name, an identity that handles
/// can check, and destruction at one documented point of the frame.
class Object {
public:
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    [[nodiscard]] const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }

    [[nodiscard]] ObjectHandle Handle() const { return _handle; }
    /// A number unique to this object for the whole run.
    [[nodiscard]] uint64_t InstanceId() const { return _instanceId; }
    /// True once the object has been destroyed (its handles read empty).
    [[nodiscard]] bool IsDestroyed() const { return _handle.IsNone() || !_handle.IsAlive(); }
    /// True from the Destroy request until the object is gone.
    [[nodiscard]] bool IsDestroyRequested() const { return _destroyRequested; }

    /// Destroys the object at the end of the frame, or once `delaySeconds` of game time have passed.
    /// Destroying a game object destroys its components and children with it.
    static void Destroy(Object* object, float delaySeconds = 0.0f);
    /// Detaches the object and runs its OnDisable and OnDestroy now; its memory is freed at the
    /// end of the frame, so pointers held by the running code stay valid until then.
    static void DestroyImmediate(Object* object);

    /// A token cancelled when this object is destroyed.
    [[nodiscard]] CancellationToken GetCancellationTokenOnDestroy();

protected:
    explicit Object(std::string name = {});

private:
    friend class Lifecycle;

    /// Runs the destroy hooks, invalidates handles and hands the memory to the lifecycle.
    virtual void DestroyNow() = 0;
    void MarkDestroyed();

    std::string _name;
    ObjectHandle _handle;
    uint64_t _instanceId;
    bool _destroyRequested = false;
    std::unique_ptr<CancellationTokenSource> _destroySource;
};

} // namespace Engine
