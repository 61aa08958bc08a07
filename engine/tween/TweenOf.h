#pragma once

#include "engine/core/Object.h"
#include "engine/tween/Tween.h"
#include "engine/tween/detail/TweenControl.h"
#include "engine/tween/detail/ValueTween.h"

#include <memory>

namespace Engine {

/// A handle to a tween of one value of type T, which can also be given its start value.
template <class T>
class TweenOf final : public BasicTween<TweenOf<T>> {
public:
    TweenOf() = default;
    explicit TweenOf(uint64_t id) : BasicTween<TweenOf<T>>(id) {}

    using BasicTween<TweenOf<T>>::From;
    /// Starts from `from` instead of the current value, and shows it now; when `relative`, `from` is
    /// a change from the current value. Set before the tween first moves.
    TweenOf& From(T from, bool relative = false) {
        if (auto* node = dynamic_cast<detail::ValueTween<T>*>(detail::TweenControl::Find(this->_id))) {
            node->SetFrom(from, relative);
        }
        return *this;
    }
};

namespace detail {
/// Makes a leaf tween of one value, bound to `target` when given, and hands it to the manager.
template <class T, class Getter, class Setter>
TweenOf<T> MakeValueTween(const Object* target, Getter getter, Setter setter, T end, float duration) {
    auto node = std::make_unique<ValueTween<T>>(TweenControl::NextId(), std::move(getter), std::move(setter),
                                                end, duration);
    if (target != nullptr) {
        node->bound = true;
        node->target = target->Handle();
    }
    return TweenOf<T>(TweenControl::Add(std::move(node)));
}
} // namespace detail

} // namespace Engine
