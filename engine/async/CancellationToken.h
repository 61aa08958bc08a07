/*
 * Lets one side request cancellation and others notice it, by polling or by callback. A source and
 * its tokens share one CancelState, whose flag goes from false to true once and does not return.
 * Registrations refer to that state weakly and remove their callback when they end. The state has
 * no lock, so its users have to stay on one thread.
 */
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <utility>
#include <vector>

namespace Engine {

/// Thrown out of an awaited operation whose cancellation was requested. Fire-and-forget tasks that
/// end with it end quietly.
class OperationCanceled : public std::runtime_error {
public:
    OperationCanceled() : std::runtime_error("the operation was canceled") {}
};

namespace detail {
struct CancelState {
    bool cancelled = false;
    // Incremented before use, so the first id is 1 and 0 can mean "no registration".
    uint64_t nextId = 0;
    std::vector<std::pair<uint64_t, std::function<void()>>> callbacks;

    void Cancel() {
        if (cancelled) {
            return;
        }
        // Set before the callbacks run, so they see the request, and a Register call made from one
        // of them runs its callback at once instead of adding to the list.
        cancelled = true;
        // The loop runs over a local list because a callback may end registrations, which erases
        // from `callbacks`.
        auto pending = std::move(callbacks);
        callbacks.clear();
        for (auto& [id, callback] : pending) {
            callback();
        }
    }
};
} // namespace detail

/// Ends one cancellation callback registration when it goes out of scope.
class CancellationRegistration {
public:
    CancellationRegistration() = default;
    CancellationRegistration(std::weak_ptr<detail::CancelState> state, uint64_t id)
        : _state(std::move(state)), _id(id) {}
    // The id of the source becomes 0, so its destructor does not remove the callback that now
    // belongs to this object.
    CancellationRegistration(CancellationRegistration&& o) noexcept
        : _state(std::move(o._state)), _id(std::exchange(o._id, 0)) {}
    CancellationRegistration& operator=(CancellationRegistration&& o) noexcept {
        // Without this check, assigning an object to itself would end its own registration.
        if (this != &o) {
            Reset();
            _state = std::move(o._state);
            _id = std::exchange(o._id, 0);
        }
        return *this;
    }
    ~CancellationRegistration() { Reset(); }

    void Reset() {
        if (_id == 0) {
            return;
        }
        // Nothing needs removing when the state is gone, or when Cancel has already taken the list
        // and the id is not found.
        if (auto state = _state.lock()) {
            auto& cbs = state->callbacks;
            for (size_t i = 0; i < cbs.size(); ++i) {
                if (cbs[i].first == _id) {
                    cbs.erase(cbs.begin() + static_cast<std::ptrdiff_t>(i));
                    break;
                }
            }
        }
        _id = 0;
    }

private:
    std::weak_ptr<detail::CancelState> _state;
    uint64_t _id = 0;
};

/// A read-only view of a cancellation request. A default token is never cancelled.
class CancellationToken {
public:
    CancellationToken() = default;
    explicit CancellationToken(std::shared_ptr<detail::CancelState> state) : _state(std::move(state)) {}

    [[nodiscard]] static CancellationToken None() { return {}; }
    [[nodiscard]] bool IsCancellationRequested() const { return _state && _state->cancelled; }
    [[nodiscard]] bool CanBeCanceled() const { return _state != nullptr; }
    void ThrowIfCancellationRequested() const {
        if (IsCancellationRequested()) {
            throw OperationCanceled();
        }
    }

    /// Calls `callback` when cancellation is requested, or at once when it already was.
    [[nodiscard]] CancellationRegistration Register(std::function<void()> callback) const {
        // A default token has no state and cannot be cancelled, so the callback is dropped and the
        // registration is empty.
        if (!_state) {
            return {};
        }
        if (_state->cancelled) {
            callback();
            return {};
        }
        uint64_t id = ++_state->nextId;
        _state->callbacks.emplace_back(id, std::move(callback));
        // The caller has to keep this object for as long as the callback should stay registered.
        return CancellationRegistration(_state, id);
    }

private:
    std::shared_ptr<detail::CancelState> _state;
};

/// The side that requests cancellation.
class CancellationTokenSource {
public:
    CancellationTokenSource() : _state(std::make_shared<detail::CancelState>()) {}

    /// A source that is also cancelled when `parent` is.
    [[nodiscard]] static CancellationTokenSource CreateLinked(const CancellationToken& parent) {
        CancellationTokenSource source;
        std::weak_ptr<detail::CancelState> weak = source._state;
        // The weak pointer keeps the parent's callback from holding the child's state alive. If
        // the parent is already cancelled, the callback runs inside Register and the new source is
        // returned cancelled.
        source._link = parent.Register([weak] {
            if (auto state = weak.lock()) {
                state->Cancel();
            }
        });
        return source;
    }

    void Cancel() { _state->Cancel(); }
    [[nodiscard]] bool IsCancellationRequested() const { return _state->cancelled; }
    [[nodiscard]] CancellationToken Token() const { return CancellationToken(_state); }

private:
    std::shared_ptr<detail::CancelState> _state;
    // Removes the callback from the parent when this source is destroyed, so a long-lived parent
    // does not collect callbacks of finished children.
    CancellationRegistration _link;
};

} // namespace Engine
