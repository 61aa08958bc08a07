/*
 * Permits every key, which leaves the network flag to decide ButtonController's ad look.
 */
#pragma once

#include "framework/ui/buttons/IButtonStatus.h"

namespace Orvelle::Core::Ui {

/// Always allows.
class NormalButtonStatus : public IButtonStatus {
public:
    [[nodiscard]] bool IsAllow(const std::string& /*key*/) override { return true; }
};

} // namespace Orvelle::Core::Ui
