#pragma once

#include "game/gameplay/boosters/BoosterEffectInformation.h"

#include <memory>
#include <typeindex>
#include <vector>

namespace Core::Entities {
class MovementBase;
}
namespace Core::Environment {
class ResourcesBackpack;
}

namespace Core::Boosters {

class BoosterObject;

/// The booster effects active on one buyer. One effect of a kind at a time: picking the kind up
/// again restarts the active one's lifetime instead. Not paused with the game.
class BoostersContainer {
public:
    BoostersContainer() = default;
    BoostersContainer(const BoostersContainer&) = delete;
    BoostersContainer& operator=(const BoostersContainer&) = delete;
    ~BoostersContainer();

    /// Nothing when the booster's config is not a speed-up one.
    void AddSpeedUpBooster(const BoosterObject& booster, Entities::MovementBase& movement);
    /// Nothing when the booster's config is not a magnet one.
    void AddMagnetBooster(const BoosterObject& booster, Environment::ResourcesBackpack& backpack);
    /// Starts `effect`, or, when an effect of `type` is active, drops it and restarts the active one.
    void AddBooster(std::unique_ptr<BoosterEffectInformation> effect, std::type_index type);
    [[nodiscard]] bool HasBooster(std::type_index type) const;
    /// Each active effect's Update and lifetime, in order; those that ran out complete and go.
    void Update();
    /// Completes every active effect now, in order (the stage is over).
    void CompleteAll();
    [[nodiscard]] size_t ActiveCount() const { return _boosterEffectInformations.size(); }

private:
    struct Active {
        std::unique_ptr<BoosterEffectInformation> effect;
        std::type_index type;
    };
    std::vector<Active> _boosterEffectInformations;
    std::vector<size_t> _boosterEffectInformationsComplete;
};

} // namespace Core::Boosters
