#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "engine/tween/Sequence.h"
#include "game/gameplay/entities/AppliedDamage.h"
#include "game/gameplay/entities/Entity.h"
#include "game/gameplay/money/DropMoney.h"
#include "game/gameplay/money/DropMoneyAttractor.h"
#include "game/gameplay/money/DropMoneyAttractorConfig.h"
#include "game/gameplay/money/EjectionMoneyCalculator.h"
#include "game/gameplay/money/MoneyByDamageEjectorConfig.h"

#include <memory>
#include <optional>
#include <vector>

namespace Engine {
class Camera;
class Canvas;
} // namespace Engine
namespace Core::Levels {
class GameLevelsManager;
}
namespace Core::Meta {
class Wallet;
}
namespace Core::Bootstrap {
class IRoutineRunner;
}
namespace UI::Panels {
class BonusLevelBossFightUIPanel;
class GameUIManager;
} // namespace UI::Panels

namespace Core::Environment {

class DropMoneyPool;

/// The bonus boss's money spray: every hit on its owner turns into money and coins
/// (EjectionMoneyCalculator at the level's money per health point). The coins pop out of the
/// owner's screen point on the "BonusLevelBossFightUI" canvas, each jumps to a landing point after
/// its own delay, and when the spray is over a DropMoneyAttractor flies them to the HUD's wallet
/// icon while the money goes into the wallet given to Init (the fight's temporary wallet).
///
/// Inert until Init. Hits may come faster than the animation: every spray plays to its end, and an
/// attraction that a newer one follows still finishes and pays all its money, so the wallet gets
/// exactly what the calculator gave. With the HUD closed a hit's money goes straight into the
/// wallet, and a spray whose coins went with the HUD pays its money on the next frame. Destroying the ejector
/// (its scene going) kills every spray, stops every attraction and returns the coins still out; the wallet
/// must outlive the ejector.
class MoneyByDamageEjector final : public Engine::Component {
public:
    /// Starts listening to the owner's hits with `wallet` as the money's target; reads the level's
    /// money per health point (logs an error and ejects no money outside a bonus fight).
    void Init(Meta::Wallet& wallet);

    /// The open bonus fight HUD; logs "BonusLevelBossFightUI panel is not active" and gives null
    /// when it is not.
    [[nodiscard]] UI::Panels::BonusLevelBossFightUIPanel* UIPanel() const;
    /// The HUD's canvas, or null.
    [[nodiscard]] Engine::Canvas* Canvas() const;
    [[nodiscard]] Engine::Camera* Camera() const;

    /// The screen point at which `worldPosition` is seen: the camera's viewport point times the
    /// canvas rectangle's size, both times the canvas's scale.
    [[nodiscard]] static Engine::Vector2 GetAnchoredPositionFromWorldPosition(Engine::Vector3 worldPosition,
                                                                              const Engine::Camera& camera,
                                                                              const Engine::Canvas& canvas);
    /// The landing offset (world units, before Offset) of a coin whose random direction is `d`.
    [[nodiscard]] static Engine::Vector2 LandingOffset(Engine::Vector2 d,
                                                       const MoneyByDamageEjectorConfig& config);

    /// Each hit: the drop sound, then a spray of the hit's coins, then their attraction.
    void DamageApplyHandle(int unclamped, int clamped);

    [[nodiscard]] float MoneyForHp() const { return _moneyForHp; }
    /// Sprays still playing and attractions still flying (for checks).
    [[nodiscard]] int ActiveSprays() const;
    [[nodiscard]] int ActiveAttractions() const;
    [[nodiscard]] DropMoneyAttractor* ActiveAttractor() const { return _activeAttractor; }

    // Authoring.
    void SetOwner(Entities::Entity* owner);
    void SetConfigs(const MoneyByDamageEjectorConfig& ejector, const DropMoneyAttractorConfig& attractor) {
        _ejectorConfig = ejector;
        _attractorConfig = attractor;
    }

protected:
    /// The pool, the UI manager, the runner and the levels manager; the two configurations from
    /// the assets "BonusBoss" when they are there.
    void Construct(Engine::DiContainer& container) override;
    /// Pays the sprays whose coins were destroyed with the HUD.
    void Update() override;
    void OnDestroy() override;

private:
    struct Spray {
        Engine::Sequence Sequence;
        std::vector<Engine::Ref<Environment::DropMoney>> Coins;
        int MoneyCount = 0;
        bool Done = false;
    };

    /// One coin of a spray, taken from the pool and placed on the HUD, its jump joined to `sequence`.
    Engine::Ref<Environment::DropMoney> DropMoney(Engine::Sequence& sequence,
                                                  UI::Panels::BonusLevelBossFightUIPanel& panel);
    void AttractMoney(std::vector<Engine::Ref<Environment::DropMoney>> coins, int moneyCount);
    /// Forgets the sprays and attractions that are over.
    void Prune();
    void ReturnCoins(const std::vector<Engine::Ref<Environment::DropMoney>>& coins);

    Engine::Ref<Entities::Entity> _owner;
    MoneyByDamageEjectorConfig _ejectorConfig;
    DropMoneyAttractorConfig _attractorConfig;
    DropMoneyPool* _pool = nullptr;
    UI::Panels::GameUIManager* _gameUIManager = nullptr;
    Bootstrap::IRoutineRunner* _routineRunner = nullptr;
    Levels::GameLevelsManager* _gameLevelsManager = nullptr;
    Meta::Wallet* _wallet = nullptr;
    std::vector<std::shared_ptr<Spray>> _sprays;
    std::vector<std::unique_ptr<DropMoneyAttractor>> _attractors;
    DropMoneyAttractor* _activeAttractor = nullptr;
    float _moneyForHp = 0.0f;
    std::optional<EjectionMoneyCalculator> _moneyCalculator;
    Engine::Subscription _damageApplied;
};

} // namespace Core::Environment
