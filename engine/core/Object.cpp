/*
 * Ties each object's life to the handle registry, which IsDestroyed reads. Destroy only queues a
 * request with the Lifecycle, while DestroyImmediate runs DestroyNow at once. Both ignore null,
 * destroyed objects and a missing Lifecycle.
 */
#include "engine/core/Object.h"

#include "engine/core/Lifecycle.h"
#include "engine/core/Time.h"

#include <algorithm>

namespace Engine {

namespace {
uint64_t g_nextInstanceId = 1;
}

Object::Object(std::string name)
    : _name(std::move(name)), _handle(ObjectRegistry::Register(this)), _instanceId(g_nextInstanceId++) {}

Object::~Object() {
    ObjectRegistry::Unregister(_handle);
}

void Object::Destroy(Object* object, float delaySeconds) {
    if (object == nullptr || object->IsDestroyed()) {
        return;
    }
    if (!Lifecycle::Exists()) {
        return;
    }
    Lifecycle::Current().RequestDestroy(object, Time::CurrentTime() + std::max(delaySeconds, 0.0f));
}

void Object::DestroyImmediate(Object* object) {
    if (object != nullptr && !object->IsDestroyed() && Lifecycle::Exists()) {
        object->DestroyNow();
    }
}

CancellationToken Object::GetCancellationTokenOnDestroy() {
    if (!_destroySource) {
        _destroySource = std::make_unique<CancellationTokenSource>();
        // MarkDestroyed has already run by then, so a token first requested now must be cancelled
        // here.
        if (IsDestroyed()) {
            _destroySource->Cancel();
        }
    }
    return _destroySource->Token();
}

void Object::MarkDestroyed() {
    // The destructor unregisters again, which does nothing because the generation has moved on.
    ObjectRegistry::Unregister(_handle);
    if (_destroySource) {
        _destroySource->Cancel();
    }
}

} // namespace Engine
