#pragma once

namespace Orvelle::Core {

/// Which engine pool holds the parked copies.
enum class PoolType {
    Stack = 0,     ///< the stack-based pool (default capacity and maximum size)
    LinkedList = 1 ///< the linked-list pool (maximum size only)
};

} // namespace Orvelle::Core
