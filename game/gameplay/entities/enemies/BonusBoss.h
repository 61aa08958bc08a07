#pragma once

#include "engine/core/Ref.h"
#include "game/gameplay/entities/enemies/Boss.h"
#include "game/gameplay/money/MoneyByDamageEjector.h"

namespace Core::Entities::Enemies {

/// The boss of a bonus fight: a boss that carries the money ejector, which the fight's bootstrapper
/// starts with the fight's temporary wallet.
class BonusBoss final : public Boss {
public:
    /// The ejector on the boss's template; null when it has none.
    [[nodiscard]] Environment::MoneyByDamageEjector* MoneyByDamageEjector() const {
        return _moneyByDamageEjector.Get();
    }

    // Authoring.
    void SetMoneyByDamageEjector(Environment::MoneyByDamageEjector* ejector);

private:
    Engine::Ref<Environment::MoneyByDamageEjector> _moneyByDamageEjector;
};

} // namespace Core::Entities::Enemies
