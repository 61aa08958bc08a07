#pragma once

namespace Orvelle::Core::Effects::CollectEffect {

/// What a pooled flight item is drawn with.
enum class CollectTypeItem {
    World = 0, ///< a mesh in the world
    Ui = 1,    ///< an image on a canvas
};

/// Where a flight starts and ends.
enum class CollectTypeFly {
    WorldToWorld = 0,
    UiToUi = 1,
    WorldToUi = 2, ///< a mesh item carried under the main camera towards a screen element
};

} // namespace Orvelle::Core::Effects::CollectEffect
