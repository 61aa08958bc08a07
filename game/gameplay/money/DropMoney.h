#pragma once

#include "framework/pools/Poolable.h"

namespace Core::Environment {

/// A UI coin that the bonus boss ejects and that flies to a wallet icon; it comes from and goes back
/// to DropMoneyPool.
class DropMoney final : public Orvelle::Core::Poolable {};

} // namespace Core::Environment
