#pragma once

#include <cstddef>
#include <cstdint>

namespace Engine {

class Object;

/// A generation-checked reference to an engine object: it resolves to nothing once the object is
/// destroyed, even if its slot is reused later.
class ObjectHandle {
public:
    constexpr ObjectHandle() = default;

    [[nodiscard]] Object* Get() const;
    [[nodiscard]] bool IsAlive() const { return Get() != nullptr; }
    [[nodiscard]] constexpr bool IsNone() const { return _generation == 0; }
    constexpr bool operator==(const ObjectHandle&) const = default;

private:
    friend class ObjectRegistry;
    constexpr ObjectHandle(uint32_t index, uint32_t generation) : _index(index), _generation(generation) {}

    uint32_t _index = 0;
    uint32_t _generation = 0;
};

/// The table behind object handles. Only Object uses it.
class ObjectRegistry {
public:
    static ObjectHandle Register(Object* object);
    static void Unregister(ObjectHandle handle);
    [[nodiscard]] static Object* Resolve(ObjectHandle handle);
    [[nodiscard]] static size_t LiveCount();
};

} // namespace Engine
