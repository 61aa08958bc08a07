#pragma once

#include "engine/core/ObjectTemplate.h"

#include <string>

namespace Engine {

/// An object template whose root is a UI object (it gets a RectTransform), for UI pieces that code
/// instantiates under a canvas: list items, reward views, floating texts.
[[nodiscard]] ObjectTemplate UiTemplate(std::string name, ObjectTemplate::Builder builder);

} // namespace Engine
