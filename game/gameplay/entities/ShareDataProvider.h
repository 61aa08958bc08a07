#pragma once

#include "game/gameplay/entities/EntitySharedData.h"

#include <concepts>
#include <memory>

namespace Core::Entities {

/// Holds one shared-data record for a later scene. It lives for the whole run; nothing clears it.
template <class T>
requires std::derived_from<T, EntitySharedData>
class ShareDataProvider {
public:
    /// Stores the record, replacing any earlier one.
    void SetSharedDataFrom(std::shared_ptr<T> sharedData) { _sharedData = std::move(sharedData); }

    /// The stored record (the same object each time), or false and an empty result before any.
    [[nodiscard]] bool TryGetSharedData(std::shared_ptr<T>& data) const {
        data = _sharedData;
        return data != nullptr;
    }

private:
    std::shared_ptr<T> _sharedData;
};

} // namespace Core::Entities
