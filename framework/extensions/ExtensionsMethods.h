#pragma once

#include "engine/core/Random.h"
#include "engine/core/Transform.h"

#include <algorithm>
#include <climits>
#include <cstddef>
#include <iterator>
#include <ranges>
#include <stdexcept>

namespace Orvelle::Core {

/// Random picks from collections, and re-parenting with a reset placement.
class ExtensionsMethods {
public:
    /// An element at an index drawn uniformly from [0, size) with the engine's generator; throws
    /// std::out_of_range for an empty array.
    template <std::ranges::random_access_range TArray>
    requires std::ranges::sized_range<TArray>
    [[nodiscard]] static decltype(auto) RandomFromArray(TArray& array) { return PickRandom(array); }
    /// The same for a list.
    template <std::ranges::random_access_range TList>
    requires std::ranges::sized_range<TList>
    [[nodiscard]] static decltype(auto) RandomFromList(TList& list) { return PickRandom(list); }

    /// Moves `transform` under `parent` keeping its world rotation, then sets its local scale to
    /// one and its local position to zero.
    static void SetParentAndSetDefault(Engine::Transform& transform, Engine::Transform* parent);

private:
    template <class TRange>
    static decltype(auto) PickRandom(TRange& items) {
        auto size = static_cast<size_t>(std::ranges::size(items));
        if (size == 0) {
            throw std::out_of_range("Cannot pick a random element of an empty collection");
        }
        int index = Engine::Random::Range(0, static_cast<int>(std::min<size_t>(size, INT_MAX)));
        return *(std::ranges::begin(items) + index);
    }
};

} // namespace Orvelle::Core
