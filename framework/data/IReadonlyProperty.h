#pragma once

#include "framework/data/IValueGetter.h"
#include "framework/data/IValueNotifier.h"

namespace Orvelle::Core {

/// The side of a property that views see: its value and its change event.
template <class T>
class IReadonlyProperty : public IValueGetter<T>, public IValueNotifier<T> {};

} // namespace Orvelle::Core
