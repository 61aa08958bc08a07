#pragma once

#include "engine/core/Event.h"
#include "framework/data/IProperty.h"

#include <utility>

namespace Orvelle::Core {

/// A value that tells its subscribers about every write. It starts at T's default without raising
/// anything; each SetValue stores the value and then raises OnValueChanged with it, also when it
/// equals the old one. Subscribers are called in the order they subscribed.
template <class T>
class NotifiedProperty final : public IProperty<T> {
public:
    NotifiedProperty() = default;

    [[nodiscard]] const T& Value() const override { return m_value; }
    void SetValue(T value) override {
        m_value = std::move(value);
        _onValueChanged.Raise(m_value);
    }
    [[nodiscard]] Engine::Event<T>& OnValueChanged() override { return _onValueChanged; }

    /// Stands for its value where a plain T is expected.
    operator const T&() const { return m_value; }

private:
    T m_value{};
    Engine::Event<T> _onValueChanged;
};

} // namespace Orvelle::Core
