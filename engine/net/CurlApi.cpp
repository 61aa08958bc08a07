/*
 * Opens libcurl at run time and fills a table of function pointers from it. The first Get does the
 * loading, symbol lookup and global start-up; later calls reuse that result, whether it was
 * success or failure. Callers must go through the returned table, and a null return means that no
 * request can be made.
 */
#include "engine/net/CurlApi.h"

#include <mutex>

#include <dlfcn.h>

namespace Engine {

namespace {

struct Loaded {
    CurlApi api;
    std::string error;
    bool ok = false;
};

// F comes from the slot, so the cast takes its signature from the table's declaration. Nothing
// checks that against the library at run time.
template <class F>
bool Resolve(void* library, const char* name, F& slot, std::string& error) {
    void* symbol = dlsym(library, name);
    if (symbol == nullptr) {
        error = std::string("libcurl lacks ") + name;
        return false;
    }
    slot = reinterpret_cast<F>(symbol);
    return true;
}

Loaded Load() {
    Loaded loaded;
    // RTLD_NOW makes unresolved symbols fail here rather than at a later call; RTLD_LOCAL keeps
    // the library's symbols from serving other libraries loaded afterwards.
    void* library = dlopen("libcurl.so.4", RTLD_NOW | RTLD_LOCAL);
    if (library == nullptr) {
        // dlerror may return null, which must not reach the string concatenation.
        const char* reason = dlerror();
        loaded.error =
            std::string("the HTTP library cannot be loaded: ") + (reason != nullptr ? reason : "unknown");
        return loaded;
    }
    CurlApi& api = loaded.api;
    std::string& error = loaded.error;
    // The chain stops at the first missing symbol, so error names that one and ok stays false.
    loaded.ok = Resolve(library, "curl_global_init", api.global_init, error) &&
                Resolve(library, "curl_easy_init", api.easy_init, error) &&
                Resolve(library, "curl_easy_setopt", api.easy_setopt, error) &&
                Resolve(library, "curl_easy_getinfo", api.easy_getinfo, error) &&
                Resolve(library, "curl_easy_strerror", api.easy_strerror, error) &&
                Resolve(library, "curl_easy_cleanup", api.easy_cleanup, error) &&
                Resolve(library, "curl_multi_init", api.multi_init, error) &&
                Resolve(library, "curl_multi_add_handle", api.multi_add_handle, error) &&
                Resolve(library, "curl_multi_remove_handle", api.multi_remove_handle, error) &&
                Resolve(library, "curl_multi_perform", api.multi_perform, error) &&
                Resolve(library, "curl_multi_info_read", api.multi_info_read, error) &&
                Resolve(library, "curl_multi_strerror", api.multi_strerror, error) &&
                Resolve(library, "curl_multi_cleanup", api.multi_cleanup, error);
    // libcurl wants its global start-up before other use; testing ok first avoids calling through
    // a null pointer.
    if (loaded.ok && api.global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK) {
        loaded.ok = false;
        loaded.error = "the HTTP library did not start";
    }
    // The library stays loaded for the rest of the process, as a linked one would.
    return loaded;
}

} // namespace

const CurlApi* CurlApi::Get(std::string* error) {
    static std::once_flag once;
    static Loaded loaded;
    // Concurrent first callers wait here for a single load. A failure is kept too, so installing
    // the library later has no effect until the process restarts.
    std::call_once(once, [] { loaded = Load(); });
    if (!loaded.ok) {
        if (error != nullptr) {
            *error = loaded.error;
        }
        return nullptr;
    }
    // Points into a static, so callers may keep it.
    return &loaded.api;
}

} // namespace Engine
