#pragma once

#include <memory>

namespace Core::Entities {

/// Implemented by fight-scene entities that are built from shared data.
template <class T>
class IInitFromEntitySharedData {
public:
    virtual ~IInitFromEntitySharedData() = default;
    virtual void Init(std::shared_ptr<T> data) = 0;
};

} // namespace Core::Entities
