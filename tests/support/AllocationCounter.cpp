#include "support/AllocationCounter.h"

#include <cstdlib>
#include <new>

#if defined(__SANITIZE_ADDRESS__)
#include <mutex>

// From the sanitizer runtime's allocator interface (its header does not ship with every compiler).
extern "C" int __sanitizer_install_malloc_and_free_hooks(void (*malloc_hook)(const volatile void*, size_t),
                                                         void (*free_hook)(const volatile void*));
#endif

namespace {

thread_local bool t_counting = false;
thread_local size_t t_count = 0;

void Counted() {
    if (t_counting) {
        ++t_count;
    }
}

#if defined(__SANITIZE_ADDRESS__)
// Under the address sanitizer its allocator serves new and malloc alike, and tells its hooks.
void OnMalloc(const volatile void*, size_t) {
    Counted();
}
void OnFree(const volatile void*) {}

void InstallHooks() {
    static std::once_flag once;
    std::call_once(once, [] { __sanitizer_install_malloc_and_free_hooks(OnMalloc, OnFree); });
}
#else
void InstallHooks() {}
#endif

} // namespace

#if !defined(__SANITIZE_ADDRESS__)
// Without the sanitizer, the test binary's operator new counts before it allocates.
void* operator new(size_t size) {
    Counted();
    if (void* memory = std::malloc(size == 0 ? 1 : size)) {
        return memory;
    }
    throw std::bad_alloc();
}
void operator delete(void* memory) noexcept {
    std::free(memory);
}
void operator delete(void* memory, size_t) noexcept {
    std::free(memory);
}
#endif

namespace Orvelle::Testing {

AllocationCounter::AllocationCounter() {
    InstallHooks();
    t_count = 0;
    t_counting = true;
}

AllocationCounter::~AllocationCounter() {
    t_counting = false;
}

size_t AllocationCounter::Count() const {
    return t_count;
}

} // namespace Orvelle::Testing
