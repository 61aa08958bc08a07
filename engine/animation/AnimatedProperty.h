#pragma once

#include "engine/core/Object.h"
#include "engine/core/ObjectHandle.h"

#include <array>

namespace Engine {

/// One property of one object as a clip sees it: up to four float channels (x, y, z of a vector;
/// r, g, b, a of a colour; a single number). Made by a property binder for the component (or other
/// engine object) that holds the value; used only while that owner is alive.
class AnimatedProperty {
public:
    static constexpr int MaxChannels = 4;
    using Values = std::array<float, MaxChannels>;

    virtual ~AnimatedProperty() = default;

    /// False once the object holding the value is destroyed.
    [[nodiscard]] bool OwnerAlive() const { return _owner.IsAlive(); }

    /// The channel's current value.
    [[nodiscard]] virtual float Read(int channel) const = 0;
    /// Writes the channels whose bit is set in `mask` (bit i for channel i); the others keep theirs.
    virtual void Write(const Values& values, unsigned mask) = 0;

protected:
    explicit AnimatedProperty(const Object* owner)
        : _owner(owner != nullptr ? owner->Handle() : ObjectHandle{}) {}

private:
    ObjectHandle _owner;
};

} // namespace Engine
