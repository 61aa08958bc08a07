/*
 * Awaits already started tasks in vector order, holding any failure back until all have finished.
 */
#include "engine/async/Async.h"

namespace Engine::Async {

Task<void> WhenAll(std::vector<Task<void>> tasks) {
    std::exception_ptr first;
    for (auto& task : tasks) {
        try {
            co_await task;
        } catch (...) {
            // First in vector order, not in time; later exceptions are dropped.
            if (!first) {
                first = std::current_exception();
            }
        }
    }
    if (first) {
        std::rethrow_exception(first);
    }
}

} // namespace Engine::Async
