#pragma once

#include "framework/ui/buttons/ButtonControllerBase.h"

namespace Orvelle::Core::Ui {

/// A ButtonControllerBase that adds nothing.
class SimpleButton : public ButtonControllerBase {};

} // namespace Orvelle::Core::Ui
