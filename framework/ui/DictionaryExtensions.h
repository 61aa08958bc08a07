#pragma once

#include <optional>

namespace Orvelle::Core::Ui {

/// Helpers for maps.
class DictionaryExtensions {
public:
    /// The value stored under `key`, or nothing when the key is absent.
    template <class TMap>
    [[nodiscard]] static std::optional<typename TMap::mapped_type>
    TryGet(const TMap& values, const typename TMap::key_type& key) {
        auto it = values.find(key);
        if (it == values.end()) {
            return std::nullopt;
        }
        return it->second;
    }
};

} // namespace Orvelle::Core::Ui
