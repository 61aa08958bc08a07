#pragma once

#include "framework/data/IReadonlyProperty.h"
#include "framework/data/IValueSetter.h"

namespace Orvelle::Core {

/// The side of a property that its owner sees: read, write and the change event.
template <class T>
class IProperty : public IReadonlyProperty<T>, public IValueSetter<T> {};

} // namespace Orvelle::Core
