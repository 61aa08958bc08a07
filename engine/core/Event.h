#pragma once

#include "engine/core/Guarded.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace Engine {

namespace detail {
struct EventSlots {
    virtual ~EventSlots() = default;
    virtual void Remove(uint64_t id) = 0;
};
} // namespace detail

/// Ends one subscription when it is reset or goes out of scope. Outliving the event is safe.
class Subscription {
public:
    Subscription() = default;
    Subscription(std::weak_ptr<detail::EventSlots> slots, uint64_t id) : _slots(std::move(slots)), _id(id) {}
    Subscription(Subscription&& other) noexcept
        : _slots(std::move(other._slots)), _id(std::exchange(other._id, 0)) {}
    Subscription& operator=(Subscription&& other) noexcept {
        if (this != &other) {
            Reset();
            _slots = std::move(other._slots);
            _id = std::exchange(other._id, 0);
        }
        return *this;
    }
    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;
    ~Subscription() { Reset(); }

    /// Unsubscribes now; the handler is not called again, not even by a raise in progress.
    void Reset() {
        if (_id != 0) {
            if (auto slots = _slots.lock()) {
                slots->Remove(_id);
            }
            _id = 0;
        }
    }
    [[nodiscard]] bool Active() const { return _id != 0 && !_slots.expired(); }

private:
    std::weak_ptr<detail::EventSlots> _slots;
    uint64_t _id = 0;
};

/// Keeps several subscriptions and ends them all together.
class SubscriptionBag {
public:
    void Add(Subscription subscription) { _subscriptions.push_back(std::move(subscription)); }
    SubscriptionBag& operator+=(Subscription subscription) {
        Add(std::move(subscription));
        return *this;
    }
    void Clear() { _subscriptions.clear(); }
    [[nodiscard]] size_t Size() const { return _subscriptions.size(); }

private:
    std::vector<Subscription> _subscriptions;
};

/// An ordered multicast event. Raising walks a snapshot of the handlers, so handlers may subscribe,
/// unsubscribe or destroy their owner while it runs; a handler removed during a raise is skipped.
/// A handler that throws is logged as an error and the raise goes on with the next one, as the
/// engine does with component hooks: nothing a handler throws reaches the code that raised.
template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    Event() : _slots(std::make_shared<Slots>()) {}
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;
    /// Moving takes the handlers along; the moved-from event is empty and still usable.
    Event(Event&& other) noexcept : _slots(std::exchange(other._slots, std::make_shared<Slots>())) {}
    Event& operator=(Event&& other) noexcept {
        _slots = std::exchange(other._slots, std::make_shared<Slots>());
        return *this;
    }

    /// Adds a handler, called after the earlier ones; it stays until the returned subscription ends.
    [[nodiscard]] Subscription Subscribe(Handler handler) {
        uint64_t id = ++_slots->nextId;
        _slots->entries.push_back(std::make_shared<Entry>(Entry{id, std::move(handler), true}));
        return Subscription(_slots, id);
    }

    /// Adds a handler for the event's whole life (for owners that live as long as the event).
    void SubscribeForever(Handler handler) {
        uint64_t id = ++_slots->nextId;
        _slots->entries.push_back(std::make_shared<Entry>(Entry{id, std::move(handler), true}));
    }

    void Raise(Args... args) const {
        if (_slots->entries.empty()) {
            return;
        }
        std::shared_ptr<Slots> keepAlive = _slots;
        auto snapshot = keepAlive->entries;
        for (auto& entry : snapshot) {
            if (entry->alive) {
                Guarded([&] { entry->handler(args...); }, "an event handler");
            }
        }
    }
    void operator()(Args... args) const { Raise(args...); }

    [[nodiscard]] bool HasSubscribers() const { return !_slots->entries.empty(); }
    [[nodiscard]] size_t SubscriberCount() const { return _slots->entries.size(); }
    /// Removes every handler.
    void Clear() {
        for (auto& entry : _slots->entries) {
            entry->alive = false;
        }
        _slots->entries.clear();
    }

private:
    struct Entry {
        uint64_t id;
        Handler handler;
        bool alive;
    };
    struct Slots : detail::EventSlots {
        uint64_t nextId = 0;
        std::vector<std::shared_ptr<Entry>> entries;
        void Remove(uint64_t id) override {
            for (size_t i = 0; i < entries.size(); ++i) {
                if (entries[i]->id == id) {
                    entries[i]->alive = false;
                    entries.erase(entries.begin() + static_cast<std::ptrdiff_t>(i));
                    return;
                }
            }
        }
    };
    std::shared_ptr<Slots> _slots;
};

} // namespace Engine
