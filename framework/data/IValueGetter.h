#pragma once

namespace Orvelle::Core {

/// Something whose current value can be read.
template <class T>
class IValueGetter {
public:
    virtual ~IValueGetter() = default;
    [[nodiscard]] virtual const T& Value() const = 0;
};

} // namespace Orvelle::Core
