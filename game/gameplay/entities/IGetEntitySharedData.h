#pragma once

#include <memory>

namespace Core::Entities {

/// Implemented by entities that publish their shared data for the fight.
template <class T>
class IGetEntitySharedData {
public:
    virtual ~IGetEntitySharedData() = default;
    [[nodiscard]] virtual std::shared_ptr<T> GetSharedData() = 0;
};

} // namespace Core::Entities
