#pragma once

#include "engine/core/Object.h"
#include "engine/core/TypeName.h"

#include <stdexcept>
#include <type_traits>

namespace Engine {

/// Thrown when code reaches through a Ref whose object is gone.
class MissingReferenceError : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

/// A weak reference to an engine object (or to an interface that an engine object implements).
/// It reads as empty once the object is destroyed. Hold scene objects you do not own this way.
template <class T>
class Ref {
    static_assert(std::is_polymorphic_v<T>, "Ref<T> needs a polymorphic engine type or interface");

public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : _ptr(object), _handle(HandleOf(object)) {}
    template <class U>
    requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& other)
        : _ptr(other.Get()), _handle(HandleOf(_ptr)) {}

    /// The object, or nullptr once it is destroyed.
    [[nodiscard]] T* Get() const { return !_handle.IsNone() && _handle.IsAlive() ? _ptr : nullptr; }
    T* operator->() const {
        T* object = Get();
        if (object == nullptr) {
            throw MissingReferenceError("The " + TypeName<T>() +
                                        " referenced here has been destroyed or was never set");
        }
        return object;
    }
    T& operator*() const { return *operator->(); }
    explicit operator bool() const { return Get() != nullptr; }

    void Reset() {
        _ptr = nullptr;
        _handle = {};
    }

    bool operator==(const Ref& other) const { return Get() == other.Get(); }
    bool operator==(const T* other) const { return Get() == other; }
    bool operator==(std::nullptr_t) const { return Get() == nullptr; }

private:
    static ObjectHandle HandleOf(const T* object) {
        if (object == nullptr) {
            return {};
        }
        if constexpr (std::is_base_of_v<Object, T>) {
            return static_cast<const Object*>(object)->Handle();
        } else {
            const Object* engineObject = dynamic_cast<const Object*>(object);
            return engineObject ? engineObject->Handle() : ObjectHandle{};
        }
    }

    T* _ptr = nullptr;
    ObjectHandle _handle;
};

} // namespace Engine
