#pragma once

#include "engine/assets/Assets.h"

#include <string>

namespace Orvelle::Core {

/// A reference to a configuration asset by its name, authored in a record and loaded on demand.
struct ItemResource {
    std::string m_itemPath;

    /// The asset of T's kind named m_itemPath; null when the path is empty or there is no such asset.
    template <class T>
    [[nodiscard]] const T* GetItem(const Engine::Assets& assets) const {
        return m_itemPath.empty() ? nullptr : assets.Find<T>(m_itemPath);
    }
};

} // namespace Orvelle::Core
