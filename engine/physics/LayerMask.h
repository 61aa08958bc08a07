#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace Engine {

/// A set of layers (bit n = layer n, 32 layers). Layer names are a project setting kept in a small
/// registry: layer 0 is "Default", the others are named by the game as it starts.
class LayerMask {
public:
    static constexpr int LayerCount = 32;

    constexpr LayerMask() = default;
    constexpr LayerMask(uint32_t value) : _value(value) {}

    [[nodiscard]] static constexpr LayerMask Everything() { return LayerMask(~0u); }
    [[nodiscard]] static constexpr LayerMask Nothing() { return LayerMask(0u); }
    /// The mask of one layer; empty for a layer out of range (such as -1 for an unknown name).
    [[nodiscard]] static constexpr LayerMask Of(int layer) {
        return layer >= 0 && layer < LayerCount ? LayerMask(1u << layer) : Nothing();
    }

    [[nodiscard]] constexpr uint32_t Value() const { return _value; }
    [[nodiscard]] constexpr bool Contains(int layer) const { return (Of(layer)._value & _value) != 0; }
    constexpr LayerMask operator|(LayerMask other) const { return LayerMask(_value | other._value); }
    constexpr bool operator==(const LayerMask&) const = default;

    /// The layer with this name, or -1 when no layer has it.
    [[nodiscard]] static int NameToLayer(std::string_view name);
    /// The name of a layer; empty when it has none.
    [[nodiscard]] static std::string LayerToName(int layer);
    /// The mask of the named layers; unknown names add nothing.
    template <class... Names>
    [[nodiscard]] static LayerMask GetMask(const Names&... names) {
        return (Nothing() | ... | Of(NameToLayer(std::string_view(names))));
    }
    /// Names a layer (0 to 31); an empty name frees it. A name given to another layer moves here.
    static void SetLayerName(int layer, std::string name);
    /// Back to only "Default" (tests).
    static void ResetLayerNames();

private:
    uint32_t _value = 0;
};

} // namespace Engine
