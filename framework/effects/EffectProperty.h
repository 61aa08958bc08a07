#pragma once

#include <string>

namespace Orvelle::Core::Effects {

/// One named effect of a pool: its template's name, how many players are made in advance, and how
/// many may exist before a request takes over the least recently started one.
struct EffectProperty {
    std::string m_effectName;
    bool m_isStatic = false;
    int m_staticCount = 0;
    int m_maxCount = 1;

    EffectProperty() = default;
    EffectProperty(std::string effectName, int maxCount)
        : m_effectName(std::move(effectName)), m_maxCount(maxCount) {}

    [[nodiscard]] const std::string& EffectName() const { return m_effectName; }
    [[nodiscard]] bool IsStatic() const { return m_isStatic; }
    [[nodiscard]] int StaticCount() const { return m_staticCount; }
    [[nodiscard]] int MaxCount() const { return m_maxCount; }
};

} // namespace Orvelle::Core::Effects
