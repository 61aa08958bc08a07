#pragma once

#include <array>

namespace Engine {

/// One property of one object as a clip sees it: up to four float channels (x, y, z of a vector;
/// r, g, b, a of a colour; a single number). Made by a property binder, used only while the object
/// it was bound on is alive.
class AnimatedProperty {
public:
    static constexpr int MaxChannels = 4;
    using Values = std::array<float, MaxChannels>;

    virtual ~AnimatedProperty() = default;

    /// The channel's current value.
    [[nodiscard]] virtual float Read(int channel) const = 0;
    /// Writes the channels whose bit is set in `mask` (bit i for channel i); the others keep theirs.
    virtual void Write(const Values& values, unsigned mask) = 0;
};

} // namespace Engine
