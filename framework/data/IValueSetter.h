#pragma once

namespace Orvelle::Core {

/// Something whose value can be written.
template <class T>
class IValueSetter {
public:
    virtual ~IValueSetter() = default;
    virtual void SetValue(T value) = 0;
};

} // namespace Orvelle::Core
