#pragma once

#include "engine/core/Transform.h"

#include <string>
#include <string_view>

namespace Core::Entities {
class UpgradableStat;
}

namespace UI::Stats {

/// The floating text over a stat button after an upgrade: the increase ("+2.5", at most two
/// decimals) behind the stat's icon tag; it rises 150 units and fades over 0.5 s, then goes.
class StatUpgradeEffect {
public:
    StatUpgradeEffect(float size = 48.0f, int space = 6) : _size(size), _space(space) {}

    void PlayEffect(const Core::Entities::UpgradableStat& stat, float prevStatValue,
                    Engine::Transform* root) const;
    /// The text shown for an increase of `delta` of `stat`.
    [[nodiscard]] std::string EffectText(const Core::Entities::UpgradableStat& stat, float delta) const;
    /// "health", "damage" or "moneyEarning"; "" (no tag) for the stats without an icon tag, so
    /// every stat's upgrade shows its number.
    [[nodiscard]] static std::string GetCode(const Core::Entities::UpgradableStat& stat);
    /// "+{0:0.##}": 2.5 is "+2.5", 1.256 is "+1.26", 3 is "+3".
    [[nodiscard]] static std::string IncreaseText(float delta);

private:
    float _size;
    int _space;
};

} // namespace UI::Stats
