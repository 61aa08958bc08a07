#pragma once

#include "engine/core/Debug.h"

#include <exception>
#include <functional>
#include <string_view>
#include <type_traits>

namespace Engine {

/// Runs `call` and keeps what it throws from going further: the exception is logged as an error,
/// "Exception in <where>: <what>", and Guarded returns false; true when `call` returned normally.
/// `where` is a text, or something callable that makes the text: it is called only when something
/// was caught, so a guard on a busy path builds no string.
///
///     Guarded([&] { callback(); }, "a tween callback");
///     Guarded([&] { panel->DeInit(); }, [&] { return "the DeInit of panel " + name; });
template <class Call, class Where>
bool Guarded(Call&& call, Where&& where) {
    try {
        std::invoke(std::forward<Call>(call));
        return true;
    } catch (...) {
        if constexpr (std::is_invocable_v<Where&>) {
            Debug::LogException(std::invoke(where), std::current_exception());
        } else {
            Debug::LogException(std::string_view(where), std::current_exception());
        }
        return false;
    }
}

} // namespace Engine
