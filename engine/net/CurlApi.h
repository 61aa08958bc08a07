#pragma once

#include <string>

#include <curl/curl.h>

namespace Engine {

/// The few libcurl calls web requests make, found in the library when the first request is sent:
/// runs that never go on line never load the HTTP stack (and what it pulls in).
struct CurlApi {
    CURLcode (*global_init)(long flags) = nullptr;
    CURL* (*easy_init)() = nullptr;
    CURLcode (*easy_setopt)(CURL* easy, CURLoption option, ...) = nullptr;
    CURLcode (*easy_getinfo)(CURL* easy, CURLINFO info, ...) = nullptr;
    const char* (*easy_strerror)(CURLcode code) = nullptr;
    void (*easy_cleanup)(CURL* easy) = nullptr;
    CURLM* (*multi_init)() = nullptr;
    CURLMcode (*multi_add_handle)(CURLM* multi, CURL* easy) = nullptr;
    CURLMcode (*multi_remove_handle)(CURLM* multi, CURL* easy) = nullptr;
    CURLMcode (*multi_perform)(CURLM* multi, int* running) = nullptr;
    CURLMsg* (*multi_info_read)(CURLM* multi, int* queued) = nullptr;
    const char* (*multi_strerror)(CURLMcode code) = nullptr;
    CURLMcode (*multi_cleanup)(CURLM* multi) = nullptr;

    /// The library, loaded and initialised on the first call (once per process); null when it
    /// cannot be loaded, with the reason in `error`.
    [[nodiscard]] static const CurlApi* Get(std::string* error);
};

} // namespace Engine
