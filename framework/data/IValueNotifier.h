#pragma once

#include "engine/core/Event.h"

namespace Orvelle::Core {

/// Something that tells when its value was written, passing the new value.
template <class T>
class IValueNotifier {
public:
    virtual ~IValueNotifier() = default;
    [[nodiscard]] virtual Engine::Event<T>& OnValueChanged() = 0;
};

} // namespace Orvelle::Core
