#pragma once

#include <cstddef>

namespace Orvelle::Testing {

/// Counts the heap allocations (malloc and new) made on this thread while it lives, to pin code
/// that must not allocate. Counters do not nest.
class AllocationCounter {
public:
    AllocationCounter();
    ~AllocationCounter();
    AllocationCounter(const AllocationCounter&) = delete;
    AllocationCounter& operator=(const AllocationCounter&) = delete;

    [[nodiscard]] size_t Count() const;
};

} // namespace Orvelle::Testing
